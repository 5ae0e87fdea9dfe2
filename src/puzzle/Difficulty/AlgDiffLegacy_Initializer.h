/*
 * Starts the adaptive difficulty without handing it a profile, so any profile set earlier stays in
 * use, and calls back as soon as that returns.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"

namespace game {

class AlgDiffLegacy_Initializer final : public ZelkorModule<AlgDiffLegacy_Initializer> {
 public:
  static constexpr auto Name = "AlgDiff_Legacy";
  static constexpr auto ScriptingSymbol = "Z_DIF_L";
  static constexpr std::array Dependencies{"Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    AlgDiff_Legacy::Initialize();
    parameters.Callback();
  }
};

}  // namespace game
