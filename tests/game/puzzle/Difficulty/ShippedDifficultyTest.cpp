/*
 * Reads the built-in difficulty settings and holds them to rules that the code reading them does
 * not spell out, such as a steady climb, grids that fit their words and usable direction digits.
 * The first test runs over the flat list from AllRecipes; the others read one model at a time and
 * compare neighbouring entries or whole tables. Someone who retunes the values learns here which
 * relations have to stay.
 */
#include <algorithm>

#include "core/Extensions/DirectionDigits.h"
#include "game/GameTest.h"
#include "game/puzzle/Difficulty/ShippedRecipes.h"
#include "puzzle/Difficulty/DiffConfig_Legacy.h"

namespace game {
namespace {

using namespace shipped;
using ShippedDifficultyTest = GameTest;

// Bits 0 to 3 stand for the steps (1,0), (0,1), (1,-1) and (1,1), and the four bits above them for
// the same steps backwards.
constexpr int kForward = 0b1111;
constexpr int kEverywhere = 0b11111111;

int DirectionsOf(const PuzzleParameters& recipe) {
  return Extensions::FromBinary(recipe.Puzzle_Diff);
}

/// How much there is to find: cells of a side times words.
int Work(const PuzzleParameters_DiffLegacy& recipe) {
  return recipe.GridSize * recipe.AmountOfWords;
}

TEST_F(ShippedDifficultyTest, EveryRecipeFitsItsGridAndAllowsOnlyRealDirections) {
  for (const auto& [name, recipe] : AllRecipes()) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(recipe.Block_Name.empty());
    EXPECT_GE(recipe.GridSize, 5);
    EXPECT_LE(recipe.GridSize, 11);
    EXPECT_GE(recipe.AmountOfWords, 3);
    // A grid of 5 takes at most 6 words, hidden ones included. Hidden is raised to 0 first, so
    // that a negative value does not make room for more words.
    EXPECT_LE(recipe.AmountOfWords + std::max(recipe.Hidden, 0), recipe.GridSize + 1);
    EXPECT_GE(recipe.Time_Seconds, 180);
    // Has to pass before the lines after it, which convert the same digits again.
    ASSERT_NO_THROW(DirectionsOf(recipe));
    EXPECT_GT(DirectionsOf(recipe) & 1, 0) << "words always run forward across";
    EXPECT_LE(DirectionsOf(recipe), kEverywhere);
    EXPECT_TRUE(recipe.Words.empty());
    EXPECT_TRUE(recipe.wordDistribution.empty());
  }
}

TEST_F(ShippedDifficultyTest, TheLegacyTablesClimbFromForwardWordsToAllDirections) {
  for (const auto& table : LegacyTables()) {
    SCOPED_TRACE(table->key());
    // Comes before the recipes are used, because the check also makes them when they are missing.
    ASSERT_TRUE(table->CheckIntegrity());
    const auto& recipes = *table->PuzzleParameters_Legacy;
    const int count = static_cast<int>(recipes.size());

    const auto& first = recipes.front();
    EXPECT_EQ(first.GridSize, 5);
    EXPECT_EQ(first.Hidden, 0);
    EXPECT_EQ(Extensions::FromBinary(first.Puzzle_Diff) & ~kForward, 0);
    EXPECT_EQ(recipes.back().GridSize, 11);
    EXPECT_EQ(Extensions::FromBinary(recipes.back().Puzzle_Diff), kEverywhere);
    EXPECT_TRUE(std::ranges::any_of(recipes, [](const auto& r) { return r.Hidden >= 1; }));

    for (int i = 1; i < count; ++i) {
      EXPECT_GE(Work(recipes[i]), Work(recipes[i - 1])) << recipes[i].Block_Name;
      // The draw goes by weight, so the harder recipes come up at least as often as the easier
      // ones in the same list.
      EXPECT_GE(recipes[i].Weight, recipes[i - 1].Weight) << recipes[i].Block_Name;
      EXPECT_GE(recipes[i].TimeMultiplier, recipes[i - 1].TimeMultiplier) << recipes[i].Block_Name;
    }
    EXPECT_TRUE(std::ranges::all_of(recipes, [](const auto& r) { return r.Weight > 0; }));

    // Every level reaches further, up to the hardest recipe.
    const auto& levels = table->DifficultyPerUserLevel;
    EXPECT_TRUE(std::ranges::is_sorted(levels));
    EXPECT_GE(levels.front(), 1) << "the first user level already has a choice";
    // These numbers are recipe indexes, so the last must be count - 1, or the hardest recipe would
    // never be drawn.
    EXPECT_EQ(levels.back(), count - 1);

    ASSERT_FALSE(table->FirstLevels->empty());
    EXPECT_EQ(table->FirstLevels->front(), 5);
    EXPECT_TRUE(std::ranges::is_sorted(*table->FirstLevels));

    EXPECT_TRUE(table->Flag_BadTime());
    EXPECT_FALSE(table->Flag_Always_LevelUp());
    // Leaves a span of times between the two limits in which a game is neither fast nor slow.
    EXPECT_GT(table->LevelDownTimeMulti, table->LevelUpTimeMulti);
  }
}

TEST_F(ShippedDifficultyTest, PlayersWhoSaidNoClimbMoreGently) {
  const auto yes = Read<DiffData_Legacy_SI>();
  const auto no = Read<DiffData_Legacy_NO>();
  ASSERT_TRUE(yes->CheckIntegrity());
  ASSERT_TRUE(no->CheckIntegrity());
  const auto hardest = [](const DiffData_Legacy& table, int userLevel) {
    const auto& levels = table.DifficultyPerUserLevel;
    // A user level past the end takes the last entry, so tables of different lengths can be
    // compared over all 20 levels. Work is compared and not the index, because the same index may
    // mean another recipe in the other table.
    return Work((*table.PuzzleParameters_Legacy)[levels[std::min<std::size_t>(userLevel,
                                                                              levels.size() - 1)]]);
  };
  for (int level = 0; level < 20; ++level) {
    EXPECT_LE(hardest(*no, level), hardest(*yes, level)) << level;
  }
  EXPECT_GT(no->LevelUpGameAmount, yes->LevelUpGameAmount);
  EXPECT_GT(no->FirstLevels->size(), yes->FirstLevels->size());
  EXPECT_GE(no->PuzzleParameters_Legacy->front().TimeMultiplier,
            yes->PuzzleParameters_Legacy->front().TimeMultiplier);
}

TEST_F(ShippedDifficultyTest, TheLadderServesEveryLanguageFromTheFirstLevel) {
  const auto data = Read<DiffData>();
  ASSERT_EQ(data->LangSets.size(), 1);
  const auto& ladder = data->LangSets.front();
  EXPECT_EQ(ladder.Language, "UN");
  ASSERT_FALSE(ladder.Blocks.empty());
  EXPECT_EQ(ladder.Blocks.front().Level, 1);
  for (std::size_t i = 0; i < ladder.Blocks.size(); ++i) {
    const auto& block = ladder.Blocks[i];
    if (i > 0) {
      EXPECT_GT(block.Level, ladder.Blocks[i - 1].Level) << block.Block_Name;
    }
    // Recipes are looked up by the block's name, so a missing name would leave a level without
    // one, and a double name would be ambiguous.
    EXPECT_EQ(
        std::ranges::count(data->PuzzleParams, block.Block_Name, &PuzzleParameters::Block_Name), 1)
        << block.Block_Name;
  }
  // Since each block has its recipe, a spare one could only go unnoticed if two blocks shared a
  // name.
  EXPECT_EQ(data->PuzzleParams.size(), ladder.Blocks.size());
  EXPECT_EQ(Extensions::FromBinary(data->PuzzleParams.back().Puzzle_Diff), kEverywhere);
  EXPECT_EQ(data->PuzzleParams.back().GridSize, 11);
}

TEST_F(ShippedDifficultyTest, TheOtherGameTypesHaveTheirRecipes) {
  const auto modes = Read<GameModesDifficulty_RCSettings>();
  ASSERT_EQ(modes->CustomParameters.size(), 9);
  for (int i = 0; i < 9; ++i) {
    const auto& recipe = modes->CustomParameters[i];
    SCOPED_TRACE(recipe.Block_Name);
    // The nine form three groups of three, from easy to hard. Number 5 is hard, since 5 % 3 = 2,
    // and is compared with 4; number 3 opens a group and is compared with 0.
    const bool hard = i % 3 == 2;
    EXPECT_EQ(recipe.Mode(), hard ? GameMode::Timed : GameMode::Default);
    if (hard) {
      EXPECT_GE(recipe.Time_Seconds, 45 * recipe.AmountOfWords) << "generously timed";
    }
    if (i % 3 > 0) {
      const auto& easier = modes->CustomParameters[i - 1];
      EXPECT_EQ(recipe.GridSize, easier.GridSize);
      EXPECT_GT(recipe.AmountOfWords, easier.AmountOfWords);
      // Compares the direction bits as numbers, so 15 for the forward four is below 255 for all
      // eight.
      EXPECT_GT(DirectionsOf(recipe), DirectionsOf(easier));
    } else if (i > 0) {
      EXPECT_GT(recipe.GridSize, modes->CustomParameters[i - 3].GridSize);
    }
  }
  EXPECT_GE(modes->defaultCustom, 0);
  EXPECT_LE(modes->defaultCustom, 8);

  for (const auto* recipe :
       {&modes->DailyParameters, &modes->PhraseParameters, &modes->SendGameParameters}) {
    SCOPED_TRACE(recipe->Block_Name);
    EXPECT_FALSE(recipe->Block_Name.empty());
    EXPECT_LE(recipe->Hidden, 0);
    EXPECT_EQ(recipe->Mode(), GameMode::Default);
    EXPECT_TRUE(recipe->Words.empty());
    ASSERT_NO_THROW(DirectionsOf(*recipe));
  }
  // The phrase's longest word sets the size.
  EXPECT_EQ(modes->PhraseParameters.GridSize, 0);
  // Everyone must get the same daily puzzle, which a trimmed word list would not give.
  EXPECT_GE(modes->DailyParameters.GridSize, 8);
  EXPECT_LE(modes->DailyParameters.GridSize, 11);
  EXPECT_THAT(modes->DailyParameters.AmountOfWords, testing::AnyOf(8, 10, 12));
}

TEST_F(ShippedDifficultyTest, EveryPlayerGetsTheAdaptiveDifficulty) {
  const auto config = Read<DiffConfig_Legacy>();
  EXPECT_TRUE(config->EnabledForNewUsers());
  EXPECT_TRUE(config->EnabledForPreV18Users());
}

}  // namespace
}  // namespace game
