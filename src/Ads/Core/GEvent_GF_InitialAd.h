#pragma once

#include <functional>

#include "core/GEvent.h"

namespace game {

/// Asks for the ad that follows the splash.
struct GEvent_GF_InitialAd : GEvent<GEvent_GF_InitialAd> {
  std::function<void()> AdFinished;
};

}  // namespace game
