#include "puzzle/WordSearch/PuzzleParameters.h"

#include "core/Trace.h"

namespace game {

PuzzleParameters PuzzleParameters::DefaultParameters() {
  Trace::LogWarning(
      "PuzzleParameters: Default parameters Has been called! This should never happen");
  PuzzleParameters recipe;
  recipe.Block_Name = "DEFAULT";
  recipe.AmountOfWords = 5;
  recipe.Language = "EN";
  recipe.GridSize = 6;
  recipe.Time_Seconds = 180;
  recipe.Puzzle_Diff = 101111;
  return recipe;
}

void PuzzleParameters::ListFields(engine::FieldList& list) {
  list("Block_Name", Block_Name);
  list("AmountOfWords", AmountOfWords);
  list("GridSize", GridSize);
  list("Time_Seconds", Time_Seconds);
  list("Puzzle_Diff", Puzzle_Diff);
  list("Hidden", Hidden);
  list("Words", Words);
  list("mode", mode_);
  list("wordDistribution", wordDistribution);
  list("OriginalLegacyParameters", OriginalLegacyParameters);
}

}  // namespace game

namespace game {

GameMode PuzzleParameters::Mode() const {
  if (mode_.empty()) mode_ = "d";
  return GameMode{mode_.front()};
}

}  // namespace game
