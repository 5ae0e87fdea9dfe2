#pragma once

#include <map>
#include <memory>
#include <string>

#include "Ads/Core/Ad_Video_Rewarded.h"
#include "engine/base/Signal.h"

namespace game {

/// The framework half of the ad manager: whether it has started, and its rewarded units by alias.
/// Until its module starts there are none.
class AdManager_Template {
 public:
  static inline bool Initialized = false;
  /// An interstitial of any unit has closed. Until the module starts none ever shows.
  static inline engine::Signal<> OnInterstitialClosed;

  /// Null, with an error, for an alias that has no unit.
  static std::shared_ptr<Ad_Video_Rewarded> GetRewarded(const std::string& alias);
  static void RegisterRewarded(const std::string& alias, std::shared_ptr<Ad_Video_Rewarded> unit);

 protected:
  static inline std::map<std::string, std::shared_ptr<Ad_Video_Rewarded>> rewarded_;
};

}  // namespace game
