#pragma once

#include <string>
#include <vector>

#include "puzzle/IntVector.h"

namespace game {

/// A slice of the wheel.
struct Roulette_Loot {
  IntVector ID;
  int Tier = 0;
  /// The prize, as a reward text.
  std::string reward_string;
  /// Its weight in the draw.
  int Chances = 0;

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

  void ListFields(engine::FieldList& list) {
    list("id", ID);
    list("loots", Loots);
  }
};

}  // namespace game
