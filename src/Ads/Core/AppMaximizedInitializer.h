#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Lists the ad for a player who comes back to a level. It starts nothing: the game scene's
/// AppMaximizedPausePanel does the work, with or without this module.
class AppMaximizedInitializer final : public ReadyAtOnceModule<AppMaximizedInitializer> {
 public:
  static constexpr auto Name = "AppMaximizedAd";
  static constexpr auto ScriptingSymbol = "Z_APPMAX";
  static constexpr std::array Dependencies{"Ads"};
};

}  // namespace game
