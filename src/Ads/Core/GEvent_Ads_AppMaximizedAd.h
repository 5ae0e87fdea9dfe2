#pragma once

#include <string>

#include "core/GEvent.h"

namespace game {

/// The game came back to the foreground and the ad that may greet the player was shown, or not.
struct GEvent_Ads_AppMaximizedAd : GEvent<GEvent_Ads_AppMaximizedAd> {
  /// Always "PAUSE_GAMEPLAY".
  std::string Key;
  bool Shown = false;
};

}  // namespace game
