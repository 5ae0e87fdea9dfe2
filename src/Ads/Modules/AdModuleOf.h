#pragma once

#include <memory>

#include "Ads/Modules/AdModule.h"

namespace game {

/// Makes an ad module of a class that describes its own entry of the module list:
///
///     static constexpr auto Name = "Interstitial";
///     static constexpr auto adModuleType = AdModuleType::AdFormat;
///
/// and that is listed in app/Registry.cpp, which attaches one instance at program load.
template <class Module>
class AdModuleOf : public AdModule {
 public:
  static constexpr bool isActive = true;

  static std::shared_ptr<AdModule> NewInstance() { return std::make_shared<Module>(); }
  static AdModuleLink ModuleLink() {
    return AdModuleLink(Module::Name, Module::isActive, Module::adModuleType, 10);
  }
  static void AttachToInitialization() { AttachToAdInitialization(Module::Name, NewInstance()); }

  AdModuleLink Link() const final { return ModuleLink(); }
};

}  // namespace game
