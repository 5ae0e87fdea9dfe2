#pragma once

#include <array>

#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "core/Modules/ZelkorInitializer.h"
#include "engine/objects/Object.h"

namespace game {

/// Puts the custom games' flow on the loader's object, where it lives for the whole run, and has it
/// load the saved game.
class CustomGameInitializer final : public ZelkorModule<CustomGameInitializer> {
 public:
  static constexpr auto Name = "CustomGame";
  static constexpr auto ScriptingSymbol = "Z_CSG";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<GameFlow_CustomGame>().Initialize();
    parameters.Callback();
  }
};

/// The same for the phrase games.
class PhraseGameInitializer final : public ZelkorModule<PhraseGameInitializer> {
 public:
  static constexpr auto Name = "PhraseGame";
  static constexpr auto ScriptingSymbol = "Z_PHG";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<GameFlow_Phrase>().Initialize();
    parameters.Callback();
  }
};

}  // namespace game
