#pragma once

#include <array>

#include "GameFlow/GameFlow_Challenge.h"
#include "core/Modules/ZelkorInitializer.h"
#include "engine/objects/Object.h"

namespace game {

/// Puts the daily challenges' flow on the loader's object and has it load the saved challenge, so
/// that a challenge under way resumes. The calendar and its bonus are not offered yet.
class DailyChallengeInitalize final : public ZelkorModule<DailyChallengeInitalize> {
 public:
  static constexpr auto Name = "DailyChallenge";
  static constexpr auto ScriptingSymbol = "Z_DCH";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"GameFlow: Data Load", "TimeSystem", "DailyGift"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<GameFlow_Challenge>().Initialize();
    parameters.Callback();
  }
};

}  // namespace game
