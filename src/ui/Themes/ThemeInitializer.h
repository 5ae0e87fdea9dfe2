#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Reads the theme list, and is ready once it has it or knows that there is none.
class ThemeInitializer final : public ZelkorModule<ThemeInitializer> {
 public:
  static constexpr auto Name = "Themes";
  static constexpr auto ScriptingSymbol = "Z_THM";
  static constexpr bool isRequiredZelkor = true;

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
