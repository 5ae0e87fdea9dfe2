#pragma once

#include <array>

#include "GameFlow/GameFlow_Challenge.h"
#include "core/Modules/ZelkorInitializer.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "engine/objects/Object.h"

namespace game {

/// Starts the daily challenges: puts their flow on the loader's object, which resumes a challenge
/// under way, has every loading screen check the calendar's bonus, and is ready after a first
/// check.
class DailyChallengeInitalize final : public ZelkorModule<DailyChallengeInitalize> {
 public:
  static constexpr auto Name = "DailyChallenge";
  static constexpr auto ScriptingSymbol = "Z_DCH";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"GameFlow: Data Load", "TimeSystem", "DailyGift"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<GameFlow_Challenge>().Initialize();
    DailyChallengeBonusManager::SetUpAutoCheck();
    DailyChallengeBonusManager::PerformFullBonusCheck(
        [ready = parameters.Callback](bool) { ready(); });
  }
};

}  // namespace game
