#pragma once

#include <string>
#include <vector>

#include "progression/Roulette/Roulette_Loot.h"
#include "progression/Roulette/Roulette_Progression.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

struct Roulette_Tier {
  int Tier = 0;
  int Chances = 0;

  Roulette_Tier() = default;
  /// From "CHANCEST TIER"; a number that does not read is -1.
  explicit Roulette_Tier(const std::string& serialized);

  void ListFields(engine::FieldList& list) {
    list("tier", Tier);
    list("chances", Chances);
  }
};

/// The wheels of the prize roulette, and when each is used.
struct Roulette_Data final : KeyedModel<Roulette_Data> {
  static constexpr auto RC_KEY = "ROULETTE_DATA_2";

  std::vector<Roulette_Loot_Table> tables;
  std::vector<Roulette_Progression_Set> progression_sets;
  std::vector<Roulette_Tier> tiers;
  /// A wheel's chances are scaled until they add up to this.
  int chance_base = 0;
  /// The weight of a discount prize, unless a sale is running already.
  int no_discount_chances = 0;

  /// Gives each gold prize of tier 1 or 2 that has no ad bonus three times (tier 1) or one and a
  /// half times (tier 2) its amount for an ad.
  void CheckGoldRewards();

  void ListFields(engine::FieldList& list) {
    list("tables", tables);
    list("progression_sets", progression_sets);
    list("tiers", tiers);
    list("chance_base", chance_base);
    list("no_discount_chances", no_discount_chances);
  }
};

}  // namespace game
