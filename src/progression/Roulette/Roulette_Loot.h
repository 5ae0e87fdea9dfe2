#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/Rewards/RewardData.h"
#include "puzzle/IntVector.h"

namespace game {

/// A slice of the wheel.
struct Roulette_Loot {
  IntVector ID;
  int Tier = 0;
  /// The prize, as a reward text.
  std::string reward_string;
  /// Its weight in the draw, in units of the wheel's chance base.
  int Chances = 0;
  /// The first reward of `reward_string`, read on first use; not stored.
  std::optional<RewardData> reward;

  Roulette_Loot() = default;
  Roulette_Loot(const Roulette_Loot& other) = default;
  Roulette_Loot& operator=(const Roulette_Loot& other) = default;

  /// The share of the wheel's draw, from 0 to 1.
  float Chances_float() const;
  /// The prize; null, with an error logged, when the text holds none.
  const RewardData* Reward();
  /// The prize if it has been read already.
  const RewardData* Reward() const { return reward ? &*reward : nullptr; }

  void ListFields(engine::FieldList& list) {
    list("id", ID);
    list("tier", Tier);
    list("reward_string", reward_string);
    list("chances", Chances);
  }
};

/// The slices of one wheel.
struct Roulette_Loot_Table {
  int ID = 0;
  std::vector<Roulette_Loot> Loots;

  /// The sum of the slices' chances; it stops at the largest int rather than wrapping.
  int TotalChances() const;
  /// The chances add up to the chance base.
  bool IsChancesOK() const;
  /// Scales the chances until they add up to the chance base exactly.
  void FixChances();

  void ListFields(engine::FieldList& list) {
    list("id", ID);
    list("loots", Loots);
  }
};

}  // namespace game
