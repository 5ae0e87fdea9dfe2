#pragma once

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace game {

struct RouletteProgresionID {
  std::string language;
  int id = 0;

  void ListFields(engine::FieldList& list) {
    list("language", language);
    list("id", id);
  }
};

/// A step: the levels after `MinLevel` spin the table `Roulette_ID`.
struct Roulette_Progression {
  RouletteProgresionID ID;
  int MinLevel = 0;
  int Roulette_ID = 0;

  void ListFields(engine::FieldList& list) {
    list("id", ID);
    list("min_level", MinLevel);
    list("roulette_id", Roulette_ID);
  }
};

/// The steps of one language; those of "UN" are for all that have none.
struct Roulette_Progression_Set {
  std::string Language;
  std::vector<Roulette_Progression> Progression;

  void ListFields(engine::FieldList& list) {
    list("language", Language);
    list("progression", Progression);
  }
};

}  // namespace game
