#pragma once

#include <functional>

namespace game {

/// Offers the day's gift. Until its module exists no gift is ever ready.
class DailyGiftChecker {
 public:
  /// Calls back with whether a gift was offered, once its pop-up has closed.
  static void Check_DailyGift(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
  }
};

}  // namespace game
