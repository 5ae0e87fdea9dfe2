#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// The ad service's own entry of the module catalogue. It has nothing to start: by default the
/// loader does not even start it.
class AdMaxInitializer final : public ZelkorModule<AdMaxInitializer> {
 public:
  static constexpr auto Name = "AdsMax";
  static constexpr auto ScriptingSymbol = "Z_ADS_MAX";
  static constexpr bool NeedsInitialization = false;
  static constexpr std::array Dependencies{"Ads"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    if (parameters.Callback) parameters.Callback();
  }
};

}  // namespace game
