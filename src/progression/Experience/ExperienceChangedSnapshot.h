/*
 * Pairs two snapshots of one track and derives the levels gained from their difference.
 */
#pragma once

#include "progression/Experience/ExperienceSnapshot.h"

namespace game {

/// A track before and after a change.
struct ExperienceChangedSnapshot {
  ExperienceSnapshot OldSnapshot;
  ExperienceSnapshot Current;

  ExperienceChangedSnapshot() = default;
  // Takes the newer snapshot first, the reverse of the order of the fields.
  ExperienceChangedSnapshot(ExperienceSnapshot current, ExperienceSnapshot old)
      : OldSnapshot(std::move(old)), Current(std::move(current)) {}

  int AmountOfLevelsGained() const { return Current.Level - OldSnapshot.Level; }
  bool IsLevelUp() const { return AmountOfLevelsGained() > 0; }
};

}  // namespace game
