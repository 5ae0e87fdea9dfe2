#pragma once

#include <functional>

#include "core/GEvent.h"

namespace game {

/// Asks the fake foreground to cover the screen (`Active`) or to uncover it.
struct GEvent_Game_FakeBG : GEvent<GEvent_Game_FakeBG> {
  bool Active = false;
  /// Seconds of game time; 0 does it at once, within the event.
  float Time = 1;
  /// Given the cover's final alpha. May be empty.
  std::function<void(float)> OnFinish;
};

}  // namespace game
