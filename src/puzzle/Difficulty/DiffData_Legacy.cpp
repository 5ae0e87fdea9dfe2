#include "puzzle/Difficulty/DiffData_Legacy.h"

#include <stdexcept>

#include "core/Trace.h"

namespace game {

void DiffData_Legacy::AfterRead() {
  if (!puzzleParametersPerDifficulty) return;
  std::vector<PuzzleParameters_DiffLegacy> recipes;
  recipes.reserve(puzzleParametersPerDifficulty->size());
  try {
    for (const auto& text : *puzzleParametersPerDifficulty) {
      recipes.push_back(PuzzleParameters_DiffLegacy::Deserialize(text));
    }
  } catch (const std::invalid_argument& error) {
    // The texts stay as they came, so that a save of the table keeps them.
    Trace::LogError(std::string("Revisa ") + std::string(key()) + ": " + error.what());
    PuzzleParameters_Legacy.reset();
    return;
  }
  PuzzleParameters_Legacy = std::move(recipes);
}

void DiffData_Legacy::BeforeWrite() {
  if (!PuzzleParameters_Legacy) return;
  std::vector<std::string> texts;
  texts.reserve(PuzzleParameters_Legacy->size());
  for (const auto& recipe : *PuzzleParameters_Legacy) texts.push_back(recipe.ToString());
  puzzleParametersPerDifficulty = std::move(texts);
}

bool DiffData_Legacy::CheckIntegrity() {
  if (!puzzleParametersPerDifficulty || !FirstLevels || DifficultyPerUserLevel.empty()) {
    return false;
  }
  // Without it, every count of games would be a multiple, and none could be divided.
  if (LevelUpGameAmount < 1) return false;
  if (!PuzzleParameters_Legacy) AfterRead();
  return PuzzleParameters_Legacy && !PuzzleParameters_Legacy->empty();
}

}  // namespace game
