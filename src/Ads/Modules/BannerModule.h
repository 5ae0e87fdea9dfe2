#pragma once

#include <memory>

#include "Ads/Core/AdSettings.h"
#include "Ads/Modules/AdFormatModule.h"

namespace game {

/// The banner units, from "BannerConfigs".
class BannerModule final : public AdFormatModule<BannerModule> {
 public:
  static constexpr auto Name = "Banner";
  static constexpr auto adModuleType = AdModuleType::AdFormat;
  using Settings = AdSettings_Banner;

  /// Kept from the first load for the rest of the run.
  static inline std::shared_ptr<Settings> bannerSettings;

  static std::shared_ptr<Settings>& Stored() { return bannerSettings; }
  static const auto& Configs(const Settings& settings) { return settings.BannerConfigs; }
  static void SetUp(AdManager& manager, std::shared_ptr<Settings> settings) {
    manager.SetUp_Banner(std::move(settings));
  }
};

}  // namespace game
