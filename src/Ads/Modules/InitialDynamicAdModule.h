#pragma once

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModuleOf.h"

namespace game {

/// Prepares the ad after the splash, when there is to be one; ready at once either way.
class InitialDynamicAdModule final : public AdModuleOf<InitialDynamicAdModule> {
 public:
  static constexpr auto Name = "InitialDynamicAdModule";
  static constexpr auto adModuleType = AdModuleType::Extras1;

  void Initialize(AdModuleInitParameters parameters) override {
    if (!parameters.ManagerInstance) {
      if (parameters.Callback) parameters.Callback();
      return;
    }
    parameters.ManagerInstance->InitializeDynamicAd(parameters.Callback);
  }
};

}  // namespace game
