/*
 * Describes modules through constants. One overrides Initialize to load settings and report when
 * they are in place; the other adds no work of its own and says by name which modules it depends
 * on.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Gives the version label its settings.
class BasicToolsInitializer final : public ZelkorModule<BasicToolsInitializer> {
 public:
  static constexpr auto Name = "Basic Tools";
  static constexpr auto ScriptingSymbol = "ZELKOR";

  void Initialize(const ZelkorInitParameters& parameters) override;
};

class BasicScenesInitializer final : public ReadyAtOnceModule<BasicScenesInitializer> {
 public:
  static constexpr auto Name = "Basic Scenes";
  static constexpr auto ScriptingSymbol = "Z_BS";
  static constexpr bool NeedsInitialization = false;
  static constexpr std::array Dependencies{"GameFlow: Data Load", "GameFlow: Start Game"};
};

}  // namespace game
