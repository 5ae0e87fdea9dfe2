#pragma once

#include "GameFlow/GameFlow_Template.h"
#include "core/Modules/ZelkorInitializer.h"
#include "core/Screen/ResolutionChecker.h"

namespace game {

/// Sets how the screen may turn. Without a game flow it is never ready, and nothing waits for it.
class ResolutionCheckerInitializer final : public ZelkorModule<ResolutionCheckerInitializer> {
 public:
  static constexpr auto Name = "ResolutionChecker";
  static constexpr auto ScriptingSymbol = "Z_RCH";
  static constexpr std::array Dependencies{"GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    const auto flow = GameFlow_Template::i();
    if (!flow) return;
    ResolutionChecker::InitializeResChecker(flow->GB_Default_Orientation());
    parameters.Callback();
  }
};

}  // namespace game
