#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Puts the daily gift's manager on the loader's object, gives it its settings, and is ready once
/// the manager has answered its first readiness check.
class DailyGiftInitialize final : public ZelkorModule<DailyGiftInitialize> {
 public:
  static constexpr auto Name = "DailyGift";
  static constexpr auto ScriptingSymbol = "Z_DAY";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"TimeSystem", "Localization", "PopUps",
                                           "GameFlow: Data Load", "TimeSystem"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
