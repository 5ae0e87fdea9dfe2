#pragma once

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Asks for a store review on the chosen levels. Until the review service arrives it never asks.
class RateCheckManager {
 public:
  static void Check(GameController_Template::GCCheckParameters parameters) {
    parameters.Callback(false, parameters.ID);
  }
};

}  // namespace game
