#pragma once

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Gives a new player the starter kit once. Until the shop arrives no scene holds the kit, so
/// there is nothing to give.
class StarterKitChecker {
 public:
  static void Check_StarterKit(GameController_Template::GCCheckParameters parameters) {
    parameters.Callback(false, parameters.ID);
  }
};

}  // namespace game
