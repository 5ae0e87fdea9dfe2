#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Starts the ad system once consent is settled: puts the ad manager on the loader's object and
/// hands it its two settings, "AdSettings" and "AdModules".
class AdInitializer final : public ZelkorModule<AdInitializer> {
 public:
  static constexpr auto Name = "Ads";
  static constexpr auto ScriptingSymbol = "Z_ADS";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"CMP"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
