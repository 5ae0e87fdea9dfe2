#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace game {

/// The screen "FreeMoneyPopUp" that offers coins for a video. Until the ads arrive it is never
/// shown, so it never closes.
class CurrencyAdsPopUp {
 public:
  /// Where it was opened from.
  static inline std::string TYPE;
  /// Called when it closes.
  static inline engine::Signal<> DoOnClose;
};

}  // namespace game
