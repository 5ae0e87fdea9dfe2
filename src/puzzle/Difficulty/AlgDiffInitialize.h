/*
 * Builds the difficulty look-ups at start-up, after "Remote Config", whose settings they read, and
 * calls back at once because the work is synchronous.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "puzzle/Difficulty/AlgDiff.h"

namespace game {

class AlgDiffInitialize final : public ZelkorModule<AlgDiffInitialize> {
 public:
  static constexpr auto Name = "AlgDiff";
  static constexpr auto ScriptingSymbol = "Z_DIF";
  static constexpr std::array Dependencies{"Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    AlgDiff::Initialize();
    parameters.Callback();
  }
};

}  // namespace game
