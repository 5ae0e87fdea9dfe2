#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Puts the background manager on the loader's object once its settings are read.
class BackgroundCanvasInitializer final : public ZelkorModule<BackgroundCanvasInitializer> {
 public:
  static constexpr auto Name = "Background Canvas";
  static constexpr auto ScriptingSymbol = "Z_BAC";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
