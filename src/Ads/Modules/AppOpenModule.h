#pragma once

#include <memory>

#include "Ads/Core/AdSettings.h"
#include "Ads/Modules/AdFormatModule.h"

namespace game {

/// The app-open units, from "AppOpenConfigs".
class AppOpenModule final : public AdFormatModule<AppOpenModule> {
 public:
  static constexpr auto Name = "AppOpenAds";
  static constexpr auto adModuleType = AdModuleType::AdFormat;
  using Settings = AdSettings_AppOpen;

  /// Kept from the first load for the rest of the run.
  static inline std::shared_ptr<Settings> appOpenSettings;

  static std::shared_ptr<Settings>& Stored() { return appOpenSettings; }
  static const auto& Configs(const Settings& settings) { return settings.AppOpenConfigs; }
  static void SetUp(AdManager& manager, std::shared_ptr<Settings> settings) {
    manager.SetUp_AppOpen(std::move(settings));
  }
};

}  // namespace game
