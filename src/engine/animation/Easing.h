#pragma once

#include "engine/records/Record.h"

namespace engine {

/// The manner of a move from one value to another.
enum class Easing {
  Linear,
  /// Starts slowly, ends slowly, or both.
  In,
  Out,
  InOut,
  /// The same, but gentler: for things that breathe or sway.
  SoftIn,
  SoftOut,
  SoftInOut,
  /// Draws back by a tenth before it leaves.
  BackIn,
  /// Overshoots by a tenth before it settles.
  BackOut,
  /// Swings around the end, less each time.
  Spring,
  /// Stays, and jumps at the end.
  Step,
};

EnumNames<Easing> NamesOf(Easing);

/// How much of the way is covered at a progress: exactly 0 up to 0, and exactly 1 from 1.
float Ease(Easing easing, float progress);

}  // namespace engine
