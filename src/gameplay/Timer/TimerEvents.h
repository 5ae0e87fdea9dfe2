#pragma once

#include <memory>

#include "core/GEvent.h"

namespace game {

class LevelSession;

/// The level's timer has counted a second, or was paused or given more time.
struct GEvent_Game_TimerUpdate : GEvent<GEvent_Game_TimerUpdate> {
  /// The seconds played, and the level's limit.
  int currentTime = 0;
  int maxTime = 0;
  /// The change comes from the extra-time power-up.
  bool isHint = false;
};

/// The timer was paused or resumed.
struct GEvent_Game_TimerStateChanged : GEvent<GEvent_Game_TimerStateChanged> {
  bool InstantUI = false;
  /// It stopped because the level is over.
  bool EndGame = false;
  /// It runs from now on.
  bool IsActive = false;
  /// In seconds.
  float DelayUI = 0;
};

struct GEvent_Game_TimerStart : GEvent<GEvent_Game_TimerStart> {};

/// A timed level has run out of time.
struct GEvent_Game_TimerGameOver : GEvent<GEvent_Game_TimerGameOver> {
  std::shared_ptr<LevelSession> Session;
};

/// The level that is starting has no time limit.
struct GEvent_Game_DisableTimer : GEvent<GEvent_Game_DisableTimer> {};

}  // namespace game
