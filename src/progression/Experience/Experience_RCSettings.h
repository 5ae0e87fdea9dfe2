#pragma once

#include <string>
#include <vector>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A row of a track's table: from `MinLevel` on, each level takes `ExpToLevel` points.
struct LevelDefinition {
  int MinLevel = 0;
  int ExpToLevel = 0;

  void ListFields(engine::FieldList& list) {
    list("minLevel", MinLevel);
    list("expToLevel", ExpToLevel);
  }
};

/// What earns experience, and how much of it fills a level.
struct Experience_RCSettings final : KeyedModel<Experience_RCSettings> {
  static constexpr auto RC_KEY = "EXPERIENCE_2";

  /// The first few roulettes that a player earns are a fixed reward in place of a spin.
  struct RouletteStaticRewardData {
    int roulettes = 3;
    std::string staticReward = "300c";

    void ListFields(engine::FieldList& list) {
      list("roulettes", roulettes);
      list("staticReward", staticReward);
    }
  };

  int eagleEye_MinHiddenWords = 1;
  /// "a,b,c" stands for a * grid size + b * words + c: points in the one, seconds in the other.
  std::string rankExpFormula = "5,5,5";
  std::string quickDraw_MinTimeFormula = "5,5,5";
  std::vector<LevelDefinition> rankLevelUpExp;
  std::vector<LevelDefinition> quickDrawLevelUpExp;
  std::vector<LevelDefinition> eagleEyeLevelUpExp;
  std::vector<LevelDefinition> rouletteLevelUpExp;
  RouletteStaticRewardData StaticRouletteReward;

  void ListFields(engine::FieldList& list) {
    list("eagleEye_MinHiddenWords", eagleEye_MinHiddenWords);
    list("rankExpFormula", rankExpFormula);
    list("quickDraw_MinTimeFormula", quickDraw_MinTimeFormula);
    list("rankLevelUpExp", rankLevelUpExp);
    list("quickDrawLevelUpExp", quickDrawLevelUpExp);
    list("eagleEyeLevelUpExp", eagleEyeLevelUpExp);
    list("rouletteLevelUpExp", rouletteLevelUpExp);
    list("staticRouletteReward", StaticRouletteReward);
  }
};

}  // namespace game
