#pragma once

#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"

namespace game {

/// What the legacy difficulty algorithm remembers of the player.
struct ProfileLegacy {
  int LegacyUserLevel = 0;
  /// The profile is older than version 18 of its layout.
  bool PreV18User = false;
  int HintsUsedLastGame = 0;
  /// In seconds.
  int TimeLastGame = 0;
  PuzzleParameters_DiffLegacy LastLegacyGame;
  int GamesPlayedThroughDiffLegacy = 0;
  bool WasLastGameFirstLevel = false;

  void ListFields(engine::FieldList& list) {
    list("legacyUserLevel", LegacyUserLevel);
    list("preV18User", PreV18User);
    list("hintsUsedLastGame", HintsUsedLastGame);
    list("timeLastGame", TimeLastGame);
    list("lastLegacyGame", LastLegacyGame);
    list("gamesPlayedThroughDiffLegacy", GamesPlayedThroughDiffLegacy);
    list("wasLastGameFirstLevel", WasLastGameFirstLevel);
  }
};

}  // namespace game
