#pragma once

#include <string>

#include "core/GEvent.h"

namespace game {

/// The game flow has just asked for another scene.
struct GEvent_GF_SceneChange : GEvent<GEvent_GF_SceneChange> {
  GEvent_GF_SceneChange() { Description = "GameFlow: Changing Scene"; }

  std::string sceneName;
};

}  // namespace game
