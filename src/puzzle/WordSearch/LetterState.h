#pragma once

#include "core/SerializableDictionary.h"
#include "engine/records/Record.h"
#include "puzzle/IntVector.h"

namespace game {

/// How a letter of the grid shows. Saves hold the numbers.
enum class LetterState { Inactive = 0, Active = 1, Destroyed = 2, Hinted = 3, Found = 4, Bee = 5 };

inline engine::EnumNames<LetterState> NamesOf(LetterState) {
  using enum LetterState;
  return {{"Inactive", Inactive}, {"Active", Active}, {"Destroyed", Destroyed},
          {"Hinted", Hinted},     {"Found", Found},   {"Bee", Bee}};
}

/// The states of single letters that differ from the puzzle's default, by cell.
using SpecialStateLetterDictionary = SerializableDictionary<IntVector, LetterState>;

}  // namespace game
