#pragma once

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Opens the daily gift when one is ready. Until daily gifts arrive none ever is.
class DailyGiftChecker {
 public:
  static void Check_DailyGift(GameController_Template::GCCheckParameters parameters) {
    parameters.Callback(false, parameters.ID);
  }
};

}  // namespace game
