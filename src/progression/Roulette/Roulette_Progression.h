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

  Roulette_Progression() = default;
  /// From "MIN|TABLE"; a number that does not read is -1.
  Roulette_Progression(const std::string& serialized, RouletteProgresionID id);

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

  Roulette_Progression_Set() = default;
  /// From "LANGUAGE;MIN|TABLE;MIN|TABLE...".
  explicit Roulette_Progression_Set(const std::string& serialized);

  /// The table of the last step whose `MinLevel` lies below the level, or else of the first.
  /// Sorts the steps by `MinLevel`, keeping the order of equal ones. -1 when there are none.
  int GetRouletteID(int levelID);

  void ListFields(engine::FieldList& list) {
    list("language", Language);
    list("progression", Progression);
  }
};

}  // namespace game
