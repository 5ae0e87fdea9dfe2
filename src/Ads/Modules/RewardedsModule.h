#pragma once

#include <memory>

#include "Ads/Core/AdSettings.h"
#include "Ads/Modules/AdFormatModule.h"

namespace game {

/// The rewarded units, from "RewardedsConfigs".
class RewardedsModule final : public AdFormatModule<RewardedsModule> {
 public:
  static constexpr auto Name = "Rewardeds";
  static constexpr auto adModuleType = AdModuleType::AdFormat;
  using Settings = AdSettings_Rewarded;

  /// Kept from the first load for the rest of the run.
  static inline std::shared_ptr<Settings> rwrdSettings;

  static std::shared_ptr<Settings>& Stored() { return rwrdSettings; }
  static const auto& Configs(const Settings& settings) { return settings.RewardedConfigs; }
  static void SetUp(AdManager& manager, std::shared_ptr<Settings> settings) {
    manager.SetUp_Rewardeds(std::move(settings));
  }
};

}  // namespace game
