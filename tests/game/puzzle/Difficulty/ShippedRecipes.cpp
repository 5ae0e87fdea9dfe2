/*
 * Gathers the built-in recipes from the three legacy tables, the ladder and the game modes into
 * one list, each with a name that tells its source. Legacy recipes, and the first levels made from
 * them, are converted with the language EN, while the others are taken as they were read.
 */
#include "game/puzzle/Difficulty/ShippedRecipes.h"

#include "puzzle/Difficulty/AlgDiff_Legacy.h"

namespace game::shipped {

std::vector<NamedRecipe> AllRecipes() {
  std::vector<NamedRecipe> all;
  for (const auto& table : LegacyTables()) {
    const std::string key(table->key());
    for (const auto& legacy : *table->PuzzleParameters_Legacy) {
      all.push_back({key + " " + legacy.Block_Name, legacy.TransformToPuzzleParameters("EN")});
    }
    // First levels count from 1, so size() itself is included.
    for (int level = 1; level <= static_cast<int>(table->FirstLevels->size()); ++level) {
      all.push_back({key + " first level " + std::to_string(level),
                     AlgDiff_Legacy::CreateFirstLevel(level, "EN", *table)});
    }
  }
  const auto ladder = Read<DiffData>();
  for (const auto& recipe : ladder->PuzzleParams) {
    all.push_back({std::string(DiffData::RC_KEY) + " " + recipe.Block_Name, recipe});
  }
  const auto modes = Read<GameModesDifficulty_RCSettings>();
  for (const auto& recipe : modes->CustomParameters) {
    all.push_back({"custom " + recipe.Block_Name, recipe});
  }
  all.push_back({"daily", modes->DailyParameters});
  all.push_back({"send", modes->SendGameParameters});
  return all;
}

}  // namespace game::shipped
