#pragma once

#include <optional>

#include "core/GEvent.h"
#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/LetterState.h"

namespace game {

/// A letter of the puzzle shows another state, or all letters without a state of their own do.
struct GEvent_Data_SpecialLetterStateModified : GEvent<GEvent_Data_SpecialLetterStateModified> {
  /// As the letter shows now.
  LetterState State = LetterState::Inactive;
  int DistanceFrom = 0;
  /// A letter's own state was taken away.
  bool Removed = false;
  /// None when the default changed.
  std::optional<IntVector> Position;
  bool isBee = false;
};

}  // namespace game
