#pragma once

namespace game {

enum class Swipe { None = 0, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// What the current touch has become.
enum class TouchType { None = 0, DragBegin, Drag, DragEnds, Swipe, Hold };

/// What drag listeners are told; numbered apart from TouchType.
enum class DragType { Drag = 0, DragBegin, DragEnds };

enum class SimpleTouchType { TouchBegin = 0, TouchEnd };

enum class TouchManagerMode { SwipeNDrag = 0, OnlySwipe, OnlyDrag };

enum class TouchDirectionsForSwipe {
  fourDirections = 0,
  eightDirections,
  horizontalDirections,
  verticalDirections,
};

}  // namespace game
