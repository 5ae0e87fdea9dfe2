// Every recipe that the game ships, in every language that it ships, over many seeds.

#include <fmt/format.h>

#include <cmath>

#include "core/Extensions/DirectionDigits.h"
#include "game/GameTest.h"
#include "game/puzzle/Difficulty/ShippedRecipes.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

const std::vector<std::string> kLanguages{"EN", "ES", "FR", "DE", "PT", "RU"};
const std::vector<std::string> kPhraseLanguages{"EN", "ES", "FR"};

/// Seeds for each recipe and language. Sanitizers make the code several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 60;
#else
constexpr int kSeeds = 300;
#endif

class ShippedRecipesTest : public GameTest {
 protected:
  ShippedRecipesTest() {
    BBDDManager::Initialize(
        engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    // The word lengths of each size, as shipped.
    RemoteConfigManager::Profile_RCSettings().RC_GeneratorData = shipped::Read<GeneratorConfig>();
    PuzzleCreator::NoMainThread = false;
  }

  /// Builds each seed's grid and checks it; answers how many held every word drawn.
  static int FullGrids(PuzzleParameters recipe, const std::string& language, int seeds) {
    recipe.Language = language;
    // The grid checks itself against its own copy of the recipe; this holds that to the shipped
    // one.
    const auto allowed =
        FixedPuzzle::TransformDiffDirectionsToVectors(Extensions::FromBinary(recipe.Puzzle_Diff));
    int full = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      recipe.Seed = seed;
      const PuzzleCreator creator(recipe);
      EXPECT_FALSE(creator.Faulted) << "seed " << seed;
      testing_grids::ExpectSound(creator.Candidate);
      if (recipe.GridSize > 0) {
        EXPECT_EQ(creator.Candidate.Size(), recipe.GridSize) << "seed " << seed;
      }
      for (const auto& word : creator.Candidate.raw_words.Array()) {
        if (word.Filled) {
          EXPECT_THAT(allowed, testing::Contains(word.Direction)) << word.Value;
        }
      }
      const int drawn = static_cast<int>(creator.Candidate.raw_words.Array().size());
      if (recipe.Words.empty()) {
        EXPECT_EQ(drawn, recipe.AmountOfWords + std::max(recipe.Hidden, 0)) << "seed " << seed;
      }
      full += creator.Candidate.isPuzzleFull();
    }
    return full;
  }

  /// At least 99 % of the grids of each recipe hold every word, in every language.
  static void ExpectFull(const std::vector<shipped::NamedRecipe>& recipes) {
    for (const auto& [name, recipe] : recipes) {
      for (const auto& language : kLanguages) {
        SCOPED_TRACE(name + " in " + language);
        EXPECT_GE(FullGrids(recipe, language, kSeeds), kSeeds * 99 / 100);
      }
    }
  }

  static std::vector<shipped::NamedRecipe> RecipesNamed(std::string_view prefix) {
    std::vector<shipped::NamedRecipe> chosen;
    for (auto& recipe : shipped::AllRecipes()) {
      if (recipe.name.starts_with(prefix)) chosen.push_back(std::move(recipe));
    }
    EXPECT_FALSE(chosen.empty()) << prefix;
    return chosen;
  }
};

TEST_F(ShippedRecipesTest, TheLevelsOfPlayersWhoSaidYesFill) {
  ExpectFull(RecipesNamed(DiffData_Legacy_SI::RC_KEY));
}

TEST_F(ShippedRecipesTest, TheLevelsOfPlayersWhoSaidNoFill) {
  ExpectFull(RecipesNamed(DiffData_Legacy_NO::RC_KEY));
}

TEST_F(ShippedRecipesTest, TheLevelsOfPlayersWhoDidNotAnswerFill) {
  ExpectFull(RecipesNamed(DiffData_Legacy_CANCEL::RC_KEY));
}

TEST_F(ShippedRecipesTest, TheLevelsOfTheLadderFill) { ExpectFull(RecipesNamed(DiffData::RC_KEY)); }

TEST_F(ShippedRecipesTest, CustomDailyAndSentGamesFill) {
  auto recipes = RecipesNamed("custom");
  for (auto& other : RecipesNamed("daily")) recipes.push_back(std::move(other));
  for (auto& other : RecipesNamed("send")) recipes.push_back(std::move(other));
  ExpectFull(recipes);
}

TEST_F(ShippedRecipesTest, EveryPhraseFills) {
  const PuzzleParameters phrase = shipped::Read<GameModesDifficulty_RCSettings>()->PhraseParameters;
  for (const auto& language : kPhraseLanguages) {
    const int phrases = NO_DBREADER::MaxPhraseID(language);
    ASSERT_GE(phrases, 100) << language;
    for (int id = 1; id <= phrases; ++id) {
      const auto wrapper = NO_DBREADER::GetPhraseByPhraseID(language, id);
      ASSERT_TRUE(wrapper) << language << " " << id;
      PuzzleParameters recipe = phrase;
      recipe.Words = wrapper->Words;
      SCOPED_TRACE(wrapper->FullPhrase);
      const int seeds = 10;
      EXPECT_GE(FullGrids(recipe, language, seeds), seeds);
    }
  }
}

TEST_F(ShippedRecipesTest, TheDailyPuzzleDrawsAllItsWordsWithoutTrimming) {
  const auto daily = shipped::Read<GameModesDifficulty_RCSettings>()->DailyParameters;
  ASSERT_TRUE(daily.wordDistribution.empty());
  // A share is rounded to the even whole number, and is at least one word. Shares that add up to
  // more than the words asked for are trimmed at random, which no seed repeats.
  for (const int offset : {0, -1}) {
    DistributionSizeGroup group =
        RemoteConfigManager::GeneratorConfig()->GetDistributionGroupBySize(daily.GridSize + offset);
    group.FixDistribution();
    int shares = 0;
    for (const auto& item : group.wordGroups_class) {
      shares += std::max(1, static_cast<int>(std::nearbyint(
                                item.distribution * static_cast<float>(daily.AmountOfWords))));
    }
    EXPECT_EQ(shares, daily.AmountOfWords) << "offset " << offset;
  }
  // The same seed gives the same words wherever it is played.
  std::vector<std::vector<std::string>> words;
  for (int run = 0; run < 2; ++run) {
    PuzzleParameters recipe = daily;
    recipe.Language = "ES";
    recipe.Seed = 20260310;
    words.push_back(PuzzleCreator(recipe).Candidate.originalWords);
  }
  EXPECT_EQ(words[0], words[1]);
}

}  // namespace
}  // namespace game
