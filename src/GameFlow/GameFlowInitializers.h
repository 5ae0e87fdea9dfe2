#pragma once

#include "GameFlow/GameFlow.h"
#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Creates the game flow, and is ready when that has loaded the player's data.
class GameFlowInitializer_ProfileLoad final : public ZelkorModule<GameFlowInitializer_ProfileLoad> {
 public:
  static constexpr auto Name = "GameFlow: Data Load";
  static constexpr auto ScriptingSymbol = "Z_GF";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"CurrencySystem"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    const engine::Handle<GameFlow> flow = parameters.gameObject->Add<GameFlow>();
    parameters.LoadSettings<GameBehaviour>(
        GameBehaviour::GameBehaviour_ResLocation,
        [flow, ready = parameters.Callback](auto asset) { flow->Initialize(asset, ready); });
  }
};

/// Ends the splash, once every required module is ready, and chooses the first screen.
class GameFlowInitializer_StartGame final : public ZelkorModule<GameFlowInitializer_StartGame> {
 public:
  static constexpr auto Name = "GameFlow: Start Game";
  static constexpr auto ScriptingSymbol = "Z_GF";
  static constexpr bool isRequiredZelkor = false;
  static constexpr std::array Dependencies{"Requireds"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    if (const auto flow = GameFlow_Template::i()) flow->StartGame();
    parameters.Callback();
  }
};

}  // namespace game
