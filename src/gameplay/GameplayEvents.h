#pragma once

#include <optional>
#include <utility>

#include "core/GEvent.h"
#include "gameplay/CheckWordResult.h"
#include "gameplay/GEvent_GC_InitializeSatellites.h"
#include "puzzle/WordSearch/Word.h"

namespace game {

/// A released selection was judged.
struct GEvent_Data_WordWritten : GEvent<GEvent_Data_WordWritten> {
  /// Found, or found as a hidden word.
  bool isCorrect = false;
  /// The listed word that was found; otherwise the selection as it was tried.
  game::Word Word;
  /// Where a listed word lay before it was found along another path.
  std::optional<std::pair<IntVector, IntVector>> OldWordPos;
  bool isHint = false;
  bool isHidden = false;
  /// Every listed word is found once this one counts.
  bool isLatWord = false;
  CheckWord_Enum Reason = CheckWord_Enum::Wrong;
};

/// Seconds were added to the level's time. Nothing fires it yet.
struct GEvent_Data_PlustTimeApplied : GEvent<GEvent_Data_PlustTimeApplied> {
  int AmountOfTime = 0;
};

}  // namespace game
