#pragma once

#include "engine/tasks/Task.h"

namespace game {

/// For screens that keep the ad banner away while they are shown: from 2 seconds of game time on,
/// it hides the banner in every frame in which something has shown it, until it is stopped.
engine::Task KeepBannerHidden();

}  // namespace game
