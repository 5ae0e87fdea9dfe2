#pragma once

#include <functional>

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Offers the day's gift when it is due, through the pop-up "DailyGiftPopUp", and answers once
/// that has closed. When the pop-up cannot be shown, the answer is false at once.
class DailyGiftChecker {
 public:
  /// The game scene's start-up step: normal levels only.
  static void Check_DailyGift(GameController_Template::GCCheckParameters parameters);
  /// The home screen's check: whether a gift was offered, once its pop-up has closed.
  static void Check_DailyGift(const std::function<void(bool)>& callback);
};

}  // namespace game
