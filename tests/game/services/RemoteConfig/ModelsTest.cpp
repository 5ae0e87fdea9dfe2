/*
 * Pins down how single remote models behave on odd input: raw keys held as two parallel lists,
 * rate levels parsed from text, and custom difficulties picked from a list. The last group covers
 * a choice that is made once and then shared by later models.
 */
#include "game/GameTest.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RC_RawString_RCSettings.h"

namespace game {

namespace {

using engine::FromJson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using RemoteModelsTest = GameTest;

// Setting "A" again writes over the value at its old index, so the order of the keys stays. An
// empty value still counts as present, unlike a key that was not set.
TEST_F(RemoteModelsTest, ARawKeyKeepsItsPlaceAndItsLatestValue) {
  RC_RawString_RCSettings raw;
  raw.SetRawString("A", "first");
  raw.SetRawString("B", "");
  raw.SetRawString("A", "second");

  EXPECT_EQ(engine::ToJson(raw), R"({"rawKeys":["A","B"],"rawValues":["second",""]})");
  EXPECT_EQ(raw.GetRawKey("B"), "");
  EXPECT_EQ(raw.GetRawKey("C"), std::nullopt);
  EXPECT_TRUE(raw.ContainsRawKey("B"));
  EXPECT_FALSE(raw.ContainsRawKey("C"));
}

// A key and its value are paired by index. "B" sits at index 1, where the values have nothing, so
// reading it gives no value. Setting throws even for "A", whose own pair is whole.
TEST_F(RemoteModelsTest, UnpairedRawListsCanBeReadButNotSet) {
  auto raw = FromJson<RC_RawString_RCSettings>(R"({"rawKeys": ["A", "B"], "rawValues": ["1"]})");

  EXPECT_THROW(raw.SetRawString("A", "2"), std::out_of_range);
  EXPECT_EQ(raw.GetRawKey("A"), "1");
  EXPECT_EQ(raw.GetRawKey("B"), std::nullopt);
}

// Parsing stops at "x" with one log entry: 3 and 10 are kept, and the valid 25 behind it is lost.
TEST_F(RemoteModelsTest, TheRateLevelsEndAtABadPiece) {
  Progression_RCSettings model;
  model.THRLVL_RATE = "3,10,x,25";

  EXPECT_THAT(model.THRLVL_RATE_LEVELS(), ElementsAre(3, 10));
  EXPECT_THAT(TakeLog(), SizeIs(1));
}

// Difficulty d takes the entry at d - 1, held within the list: 2 gives index 1 and size 6, 0 is
// raised to index 0, and 9 is lowered to index 2.
TEST_F(RemoteModelsTest, ACustomDifficultyOutsideTheListGetsTheNearestRecipe) {
  const auto model = FromJson<GameModesDifficulty_RCSettings>(
      R"({"CustomParameters": [{"GridSize": 5}, {"GridSize": 6}, {"GridSize": 7}]})");

  for (const auto& [diff, size] : {std::pair{0, 5}, {1, 5}, {2, 6}, {3, 7}, {9, 7}}) {
    EXPECT_EQ(model.GetCustomParameters(diff).GridSize, size) << diff;
  }
}

TEST_F(RemoteModelsTest, WithoutCustomRecipesTheFallbackIsUsedAndReported) {
  const PuzzleParameters recipe = GameModesDifficulty_RCSettings().GetCustomParameters(1);

  EXPECT_EQ(recipe.Block_Name, "DEFAULT");
  EXPECT_EQ(recipe.Mode(), GameMode::Default);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Default parameters Has been called")));
}

// A configured number and what it must be split into. The valid ones fit size = number / 3 and
// diff = number % 3: 8 gives 2 and 2. The numbers 9 and -4 are out of range and log one error,
// with the size held at the nearer end.
struct Choice {
  int defaultCustom;
  int size;
  int diff;
  int errors;
};

/// A test for each case, since the choice is settled once in a process.
class DefaultCustomTest : public GameTest, public testing::WithParamInterface<Choice> {};

TEST_P(DefaultCustomTest, TheFirstModelAskedSettlesTheChoice) {
  GameModesDifficulty_RCSettings first;
  first.defaultCustom = GetParam().defaultCustom;
  // By the same split, 4 would give a diff of 1, which no case expects, so an answer taken from
  // this model would show.
  GameModesDifficulty_RCSettings newer;
  newer.defaultCustom = 4;

  // This call has to come first, because whichever model is asked first settles the choice for
  // both.
  EXPECT_EQ(first.DefaultCustomSize(), GetParam().size);
  EXPECT_EQ(newer.DefaultCustomDiff(), GetParam().diff);
  EXPECT_EQ(first.DefaultCustomDiff(), GetParam().diff);
  EXPECT_THAT(TakeLog(), SizeIs(GetParam().errors));
}

INSTANTIATE_TEST_SUITE_P(Choices, DefaultCustomTest,
                         testing::Values(Choice{3, 1, 0, 0}, Choice{8, 2, 2, 0}, Choice{9, 2, 0, 1},
                                         Choice{-4, 0, 0, 1}));

}  // namespace

}  // namespace game
