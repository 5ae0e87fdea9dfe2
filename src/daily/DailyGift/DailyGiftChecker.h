#pragma once

#include <functional>

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Offers the day's gift. Until daily gifts arrive none is ever ready.
class DailyGiftChecker {
 public:
  /// The game scene's start-up step.
  static void Check_DailyGift(GameController_Template::GCCheckParameters parameters) {
    parameters.Callback(false, parameters.ID);
  }
  /// Calls back with whether a gift was offered, once its pop-up has closed.
  static void Check_DailyGift(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
  }
};

}  // namespace game
