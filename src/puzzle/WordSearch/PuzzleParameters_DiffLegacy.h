#pragma once

#include <string>

#include "engine/records/Record.h"

namespace game {

/// A recipe of the legacy difficulty algorithm. One without a name stands for none.
struct PuzzleParameters_DiffLegacy {
  std::string Block_Name;
  int GridSize = 0;
  int AmountOfWords = 0;
  /// These two are as in PuzzleParameters.
  int Puzzle_Diff = 0;
  int Hidden = 0;
  /// How likely it is to be drawn, against the others of its group.
  int Weight = 0;
  /// Scales the times by which a win is judged fast or slow.
  float TimeMultiplier = 0;
  std::string WordDistribution;

  void ListFields(engine::FieldList& list) {
    list("Block_Name", Block_Name);
    list("GridSize", GridSize);
    list("AmountOfWords", AmountOfWords);
    list("Puzzle_Diff", Puzzle_Diff);
    list("Hidden", Hidden);
    list("Weight", Weight);
    list("TimeMultiplier", TimeMultiplier);
    list("WordDistribution", WordDistribution);
  }
};

}  // namespace game
