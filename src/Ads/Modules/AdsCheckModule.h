/*
 * Turns on the manager's pacing, by default in the Extras1 group, and reports ready even without a
 * manager so that later groups can start.
 */
#pragma once

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModuleOf.h"

namespace game {

/// Switches on the interstitial pacing clock.
class AdsCheckModule final : public AdModuleOf<AdsCheckModule> {
 public:
  static constexpr auto Name = "AdsCheck";
  static constexpr auto adModuleType = AdModuleType::Extras1;

  void Initialize(AdModuleInitParameters parameters) override {
    if (parameters.ManagerInstance) parameters.ManagerInstance->SetUp_AdsCheck();
    if (parameters.Callback) parameters.Callback();
  }
};

}  // namespace game
