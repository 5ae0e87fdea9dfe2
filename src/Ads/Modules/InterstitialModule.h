#pragma once

#include <memory>

#include "Ads/Core/AdSettings.h"
#include "Ads/Modules/AdFormatModule.h"

namespace game {

/// The interstitial units, from "InterstitialConfigs".
class InterstitialModule final : public AdFormatModule<InterstitialModule> {
 public:
  static constexpr auto Name = "Interstitial";
  static constexpr auto adModuleType = AdModuleType::AdFormat;
  using Settings = AdSettings_Interstitial;

  /// Kept from the first load for the rest of the run.
  static inline std::shared_ptr<Settings> intSettings;

  static std::shared_ptr<Settings>& Stored() { return intSettings; }
  static const auto& Configs(const Settings& settings) { return settings.InterstitialConfigs; }
  static void SetUp(AdManager& manager, std::shared_ptr<Settings> settings) {
    manager.SetUp_Interstitials(std::move(settings));
  }
};

}  // namespace game
