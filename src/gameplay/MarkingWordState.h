#pragma once

namespace game {

/// The phase of a selection on the board.
enum class MarkingWordState { Start = 0, Draging = 1, Draging_NewElement = 2, End = 3 };

/// How the letters enter the board, and in what order.
enum class LetterStartAnimationType { Scale = 0, Drop = 1, Alpha = 3 };
enum class LetterStartAnimationOrder {
  Center = 0,
  Corners = 1,
  Left = 2,
  Top = 3,
  Right = 4,
  Bottom = 5,
  LeftTop = 6,
  RightTop = 7,
  RightBottom = 8,
  LeftBottom = 9,
  Random = 10,
};

}  // namespace game
