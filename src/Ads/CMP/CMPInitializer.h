#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// The consent start, before the ads start: ready once the answer in force has been applied.
class CMPInitializer final : public ZelkorModule<CMPInitializer> {
 public:
  static constexpr auto Name = "CMP";
  static constexpr auto ScriptingSymbol = "Z_CMP";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"PopUps", "GameFlow: Data Load", "TimeSystem",
                                           "Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
