#pragma once

#include <functional>

#include "core/GEvent.h"
#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"

namespace game {

struct DiffData_Legacy;
struct ProfileLegacy;

/// Answers whether the last game was won fast, by that table or, with null, by the player's.
using LastGameGoodTime = std::function<bool(const DiffData_Legacy*)>;

/// A normal level has drawn its recipe from the player's table.
struct GEvent_AlgDiffLegacy_GameStarted : GEvent<GEvent_AlgDiffLegacy_GameStarted> {
  /// The player's record, live.
  ProfileLegacy* ProfileLegacyRef = nullptr;
  PuzzleParameters_DiffLegacy Parameters;
  LastGameGoodTime GetLastGameGoodTime;
};

/// Such a level is over; the record now holds its hints and time.
struct GEvent_AlgDiffLegacy_GameFinished : GEvent<GEvent_AlgDiffLegacy_GameFinished> {
  ProfileLegacy* ProfileLegacyRef = nullptr;
  PuzzleParameters_DiffLegacy Parameters;
  LastGameGoodTime GetLastGameGoodTime;
};

/// The player's user level has risen; it is not sent at the top of the table.
struct GEvent_AlgDiffLegacy_UserLevelUp : GEvent<GEvent_AlgDiffLegacy_UserLevelUp> {
  ProfileLegacy* ProfileLegacyRef = nullptr;
};

/// The last game was slow or needed hints, so the hardest recipe sits out the next draw.
struct GEvent_AlgDiffLegacy_BadTimeOcurred : GEvent<GEvent_AlgDiffLegacy_BadTimeOcurred> {
  ProfileLegacy* ProfileLegacyRef = nullptr;
};

}  // namespace game
