#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "puzzle/WordSearch/WordSearch_Config.h"

namespace game {

/// The generator. It is ready once its settings have been asked for, found or not.
class WordSearchInitializer final : public ZelkorModule<WordSearchInitializer> {
 public:
  static constexpr auto Name = "WordSearch";
  static constexpr auto ScriptingSymbol = "Z_WS";
  static constexpr bool isRequiredZelkor = true;

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.LoadSettings<WordSearch_Config>(
        WordSearch_Config::pathFromResources,
        [ready = parameters.Callback](std::shared_ptr<WordSearch_Config> config) {
          WordSearch_Config::Initialize(std::move(config));
          if (ready) ready();
        });
  }
};

}  // namespace game
