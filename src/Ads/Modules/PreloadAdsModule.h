#pragma once

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModuleOf.h"

namespace game {

/// Switches on the interstitial preload and the reloads after ads.
class PreloadAdsModule final : public AdModuleOf<PreloadAdsModule> {
 public:
  static constexpr auto Name = "PreloadAds";
  static constexpr auto adModuleType = AdModuleType::Extras1;

  void Initialize(AdModuleInitParameters parameters) override {
    if (parameters.ManagerInstance) parameters.ManagerInstance->SetUp_Preload();
    if (parameters.Callback) parameters.Callback();
  }
};

}  // namespace game
