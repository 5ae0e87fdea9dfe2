/*
 * Checks the choice of a level that adapts to the player, from the first levels through the
 * weighted draw to the end of a game. A fixture hands one profile to AlgDiff_Legacy, whose static
 * calls read and change it, and listeners note the events raised. The tests set up the profile and
 * the table, make a call, then look at the recipe, the profile, the events or the log. The later
 * ones go through RemoteConfigManager, where the player's first answer picks the table, so tables
 * are put there before the call.
 */
#include <stdexcept>

#include "core/Profile/Profile.h"
#include "engine/base/Random.h"
#include "engine/records/Record.h"
#include "game/GameTest.h"
#include "puzzle/Difficulty/AlgDiffLegacyEvents.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "puzzle/Difficulty/DiffData.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Legacy = PuzzleParameters_DiffLegacy;

/// Six recipes, of which user levels 0, 1 and 2 may draw up to 1, 2 and 4.
constexpr auto kTable = R"j({
  "puzzleParametersPerDifficulty": [
    "R0(5,(4,0),100,1.5,1111,0.5[4];0.5[3])", "R1(6,(5,1),100,1.5,1111)",
    "R2(7,(6,1),50,1.5,111111)", "R3(8,(7,1),50,1.5,111111)", "R4(9,(8,2),100,1.5,2)",
    "R5(10,(9,2),100,1.5,2)"],
  "difficultyPerUserLevel": [1, 2, 4],
  "firstLevels": [5, 6, 6],
  "levelUpTimeMulti": 1.0,
  "levelDownTimeMulti": 2.0,
  "levelUpGameAmount": 5,
  "flag_BadTime": 1,
  "flag_Always_LevelUp": 0
})j";

// Reads the text anew at each call, so a test can alter its table without touching another's. The
// object behind the base pointer is a DiffData_Legacy_SI, which the downcasts in later tests rely
// on.
std::shared_ptr<DiffData_Legacy> Table(std::string_view json = kTable) {
  return std::make_shared<DiffData_Legacy_SI>(engine::FromJson<DiffData_Legacy_SI>(json));
}

std::vector<std::string> NamesOf(const std::vector<Legacy>& recipes) {
  std::vector<std::string> names;
  for (const auto& recipe : recipes) names.push_back(recipe.Block_Name);
  return names;
}

class AlgDiff_LegacyTest : public GameTest {
 protected:
  // Members are initialised before this body runs, so the player already exists when it is handed
  // over. The listeners are in place before a test body makes its first call.
  AlgDiff_LegacyTest() {
    AlgDiff_Legacy::Initialize(player);
    GEvent_AlgDiffLegacy_UserLevelUp::RegisterListener(
        this, [this](const GEvent_AlgDiffLegacy_UserLevelUp& event) {
          EXPECT_EQ(event.ProfileLegacyRef, &player->Legacy);
          ++levelUps;
        });
    GEvent_AlgDiffLegacy_BadTimeOcurred::RegisterListener(
        this, [this](const GEvent_AlgDiffLegacy_BadTimeOcurred&) { ++badTimes; });
    GEvent_AlgDiffLegacy_GameStarted::RegisterListener(
        this, [this](const GEvent_AlgDiffLegacy_GameStarted& event) {
          EXPECT_EQ(event.ProfileLegacyRef, &player->Legacy);
          started.push_back(event.Parameters.Block_Name);
        });
  }

  /// As the last game went.
  void LastGame(std::string_view recipe, int seconds, int hints = 0) {
    player->Legacy.LastLegacyGame = Legacy::Deserialize(recipe);
    player->Legacy.TimeLastGame = seconds;
    player->Legacy.HintsUsedLastGame = hints;
  }

  std::shared_ptr<Profile> player = std::make_shared<Profile>();
  std::shared_ptr<DiffData_Legacy> table = Table();
  int levelUps = 0;
  int badTimes = 0;
  std::vector<std::string> started;
};

TEST_F(AlgDiff_LegacyTest, TheFirstLevelsHaveTheirSizesAndAreNotCounted) {
  const int sizes[] = {5, 6, 6};
  for (int level = 1; level <= 3; ++level) {
    // Levels count from 1, so level 2 takes the second size, 6. The rest comes from R0, whose own
    // size of 5 is replaced in the legacy copy too. That copy keeps the word distribution, which
    // the recipe itself leaves empty.
    const PuzzleParameters recipe = AlgDiff_Legacy::GetLevelUsingLegacy(level, "ES", table);
    EXPECT_EQ(recipe.Block_Name, "R0");
    EXPECT_EQ(recipe.GridSize, sizes[level - 1]);
    EXPECT_EQ(recipe.Language, "ES");
    EXPECT_EQ(recipe.wordDistribution, "");
    EXPECT_EQ(recipe.OriginalLegacyParameters.GridSize, sizes[level - 1]);
    EXPECT_EQ(recipe.OriginalLegacyParameters.WordDistribution, "0.5[4];0.5[3]");
    EXPECT_TRUE(player->Legacy.WasLastGameFirstLevel);
  }
  EXPECT_EQ(player->Legacy.GamesPlayedThroughDiffLegacy, 0);
  EXPECT_TRUE(started.empty());

  // With a game amount of 1 the count rule would raise the level, but the game before was a first
  // level.
  table->LevelUpGameAmount = 1;
  const PuzzleParameters fourth = AlgDiff_Legacy::GetLevelUsingLegacy(4, "ES", table);
  EXPECT_EQ(player->Legacy.GamesPlayedThroughDiffLegacy, 1);
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 0);
  EXPECT_FALSE(player->Legacy.WasLastGameFirstLevel);
  EXPECT_EQ(started.size(), 1);
  // The draw is random, so these checks hold for R0 and R1 alike. The name in the event ties the
  // returned recipe to the one announced.
  EXPECT_EQ(fourth.Time_Seconds, 180);
  EXPECT_EQ(fourth.OriginalLegacyParameters.Block_Name, started.front());
  EXPECT_THAT(started.front(), testing::AnyOf("R0", "R1"));

  // Level 0 stands for a level drawn at random, which is never one of the first.
  for (const int level : {0, -2, 4}) EXPECT_FALSE(AlgDiff_Legacy::CheckFirstLevel(level, *table));
  EXPECT_TRUE(AlgDiff_Legacy::CheckFirstLevel(3, *table));
  EXPECT_EQ(AlgDiff_Legacy::GetLevelUsingLegacy(0, "ES", table).Time_Seconds, 180);
  EXPECT_EQ(player->Legacy.GamesPlayedThroughDiffLegacy, 2);
}

// Each number in difficultyPerUserLevel is the index of the hardest recipe allowed, itself
// included: user level 1 has 2 and so gets R0 to R2. A negative user level counts as 0.
TEST_F(AlgDiff_LegacyTest, EachUserLevelDrawsUpToItsHardestRecipe) {
  const struct {
    int userLevel;
    std::vector<std::string> names;
  } cases[] = {
      {-3, {"R0", "R1"}},
      {0, {"R0", "R1"}},
      {1, {"R0", "R1", "R2"}},
      {2, {"R0", "R1", "R2", "R3", "R4"}},
      // Beyond the table, as after it shrank: its last user level.
      {9, {"R0", "R1", "R2", "R3", "R4"}},
  };
  for (const auto& [userLevel, names] : cases) {
    EXPECT_EQ(NamesOf(AlgDiff_Legacy::GetPuzzleParametersByUserLevel(userLevel, *table)), names)
        << userLevel;
  }
  table->DifficultyPerUserLevel = {1, 20};
  EXPECT_EQ(NamesOf(AlgDiff_Legacy::GetPuzzleParametersByUserLevel(1, *table)).size(), 6);
}

TEST_F(AlgDiff_LegacyTest, TheCountOfGamesRaisesTheLevelAtMostOnceAGame) {
  // 5 / 5 = 1 >= 0 raises it; 10 / 5 = 2 raises it while it is at most 2.
  const struct {
    int userLevel, games;
    bool always;
    int after;
  } cases[] = {
      {0, 4, false, 0},  {0, 5, false, 1},  {1, 5, false, 2}, {2, 5, false, 2}, {2, 5, true, 3},
      {2, 10, false, 3}, {3, 10, false, 3}, {3, 10, true, 4}, {0, 7, true, 0},
  };
  // Seven user levels leave room above the highest result, 4, so the end of the table never stops
  // a raise here.
  table->DifficultyPerUserLevel = {0, 1, 2, 3, 4, 5, 6};
  for (const auto& [userLevel, games, always, after] : cases) {
    // The profile has no last game yet, so only the count rule acts in this loop. It looks at
    // multiples of 5: 4 games change nothing, nor do 7 with the always flag, which only sets aside
    // the comparison with the current level.
    player->Legacy.LegacyUserLevel = userLevel;
    table->flag_Always_LevelUp = always ? 1 : 0;
    AlgDiff_Legacy::CheckUserLevel(games, *table);
    EXPECT_EQ(player->Legacy.LegacyUserLevel, after) << userLevel << " " << games << " " << always;
  }

  // A fast last game raises it at any count, and with the count rule still only by one.
  LastGame("R3(8,(7,1),100,1.5,1111)", 10);
  player->Legacy.LegacyUserLevel = 0;
  // 7 is no multiple of 5, so the raise comes from the time alone: 10 seconds against 1.5 × 8 × 7
  // = 84. At 10 games both rules call for a raise, yet the level goes from 1 to 2, not 3.
  AlgDiff_Legacy::CheckUserLevel(7, *table);
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 1);
  AlgDiff_Legacy::CheckUserLevel(10, *table);
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 2);
  // Five rows of the table above raise the level, and so does each of the two calls after it, with
  // one event per raise.
  EXPECT_EQ(levelUps, 7);
}

TEST_F(AlgDiff_LegacyTest, TheTopOfTheTableIsKeptWithoutAnEvent) {
  player->Legacy.LegacyUserLevel = 1;
  AlgDiff_Legacy::LevelUp(*table);
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 2);
  EXPECT_EQ(levelUps, 1);
  AlgDiff_Legacy::LevelUp(*table);
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 2);
  EXPECT_EQ(levelUps, 1);
}

TEST_F(AlgDiff_LegacyTest, AGameIsFastBelowItsThresholdAndSlowAboveTwiceIt) {
  // 1.5 seconds for each of 8 × 7: 84 to be fast, 168 before it is slow.
  const struct {
    int seconds, hints;
    // The two are not opposites. From 84 to 168 seconds a game is neither, and with a hint even a
    // 10-second game is both, since hints count for the slow check and not for the fast one.
    bool good, bad;
  } cases[] = {
      {83, 0, true, false},  {84, 0, false, false}, {168, 0, false, false},
      {169, 0, false, true}, {10, 1, true, true},
  };
  for (const auto& [seconds, hints, good, bad] : cases) {
    LastGame("B03(8,(7,1),100,1.5,1111)", seconds, hints);
    // Starts at 0 so that 84 shows it was written; the call fills it in whether or not the game
    // was fast.
    float threshold = 0;
    EXPECT_EQ(AlgDiff_Legacy::isLastGameGoodTime(threshold, table.get()), good) << seconds;
    EXPECT_FLOAT_EQ(threshold, 84);
    EXPECT_EQ(AlgDiff_Legacy::IsBadTime(*table, false), bad) << seconds;
  }
  LastGame("B03(8,(7,1),100,1.5,1111)", 169);
  AlgDiff_Legacy::IsBadTime(*table, true);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("AlgDiff_Legacy: BadTime Detected... 169>=168.00")));

  table->flag_BadTime = 0;
  EXPECT_FALSE(AlgDiff_Legacy::IsBadTime(*table, true));
  table->flag_BadTime = 1;
  player->Legacy = {};
  EXPECT_FALSE(AlgDiff_Legacy::IsBadTime(*table, true));
  EXPECT_FALSE(AlgDiff_Legacy::isLastGameGoodTime(table.get()));
}

TEST_F(AlgDiff_LegacyTest, ASlowGameKeepsTheHardestRecipeOutOfTheNextDraw) {
  player->Legacy.LegacyUserLevel = 1;
  LastGame("R2(7,(6,1),50,1.5,111111)", 500);
  for (int i = 0; i < 40; ++i) {
    // Making a level changes the profile, so the user level and the count are put back each round.
    // The last game is set once, and every round finds it slow: 500 seconds against a limit of 1.5
    // × 7 × 6 × 2 = 126.
    player->Legacy.LegacyUserLevel = 1;
    player->Legacy.GamesPlayedThroughDiffLegacy = 10;
    AlgDiff_Legacy::GetLevelUsingLegacy(10, "EN", table);
  }
  EXPECT_EQ(badTimes, 40);
  // User level 1 reaches R0 to R2. Without the hardest, R0 and R1 remain, and finding R1 shows
  // that no more than one recipe is dropped.
  EXPECT_THAT(started, testing::Each(testing::AnyOf("R0", "R1")));
  EXPECT_THAT(started, testing::Contains("R1"));
  EXPECT_EQ(TakeLog().size(), 40);

  // With one recipe left there is nothing to drop.
  table->DifficultyPerUserLevel = {0};
  started.clear();
  AlgDiff_Legacy::GetLevelUsingLegacy(10, "EN", table);
  EXPECT_THAT(started, ElementsAre("R0"));
  // The slow game is still detected and logged, but the event goes with a recipe being dropped, so
  // the count stays at 40.
  EXPECT_EQ(badTimes, 40);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("BadTime Detected")));
}

TEST_F(AlgDiff_LegacyTest, TheDrawFollowsTheWeightsFromTheLightestUp) {
  // Recipes are tried by rising weight, and equal weights are taken from the back of the list. C
  // therefore comes before A, and the running sums are C 50, A 100, B 200.
  const std::vector<Legacy> recipes{{"A", 5, 4, 1111, 0, 50, 1, ""},
                                    {"B", 5, 4, 1111, 0, 100, 1, ""},
                                    {"C", 5, 4, 1111, 0, 50, 1, ""}};
  std::map<std::string, int> drawn;
  for (int seed = 0; seed < 400; ++seed) {
    // The shared generator and a local twin start from the same seed, so the twin foretells the
    // draw, as long as that is the first number taken. The bound 201 is the weight sum 200 plus 1.
    // For example, 50 gives C, 51 gives A and 101 gives B.
    engine::Random::Shared() = engine::Random(seed);
    const int r = engine::Random(seed).Next(1, 201);
    const std::string expected = r <= 50 ? "C" : r <= 100 ? "A" : "B";
    const std::string name = AlgDiff_Legacy::CollapseListWeights(recipes).Block_Name;
    EXPECT_EQ(name, expected) << "r = " << r;
    ++drawn[name];
  }
  EXPECT_EQ(drawn.size(), 3);
  EXPECT_GT(drawn["B"], drawn["A"]);
  EXPECT_GT(drawn["B"], drawn["C"]);

  // Nothing to choose from takes no draw.
  engine::Random::Shared() = engine::Random(1);
  EXPECT_EQ(AlgDiff_Legacy::CollapseListWeights({}).Block_Name, "");
  EXPECT_EQ(AlgDiff_Legacy::CollapseListWeights({recipes[1]}).Block_Name, "B");
  EXPECT_EQ(engine::Random::Shared().NextBits(), engine::Random(1).NextBits());

  // Weights of nothing still give one.
  std::vector<Legacy> weightless = recipes;
  for (auto& recipe : weightless) recipe.Weight = 0;
  EXPECT_EQ(AlgDiff_Legacy::CollapseListWeights(weightless).Block_Name, "A");
}

TEST_F(AlgDiff_LegacyTest, NoCandidatesGiveTheFirstRecipe) {
  // No recipe has an index of -1 or less, so the list of candidates is empty.
  table->DifficultyPerUserLevel = {-1};
  player->Legacy.GamesPlayedThroughDiffLegacy = 3;
  const PuzzleParameters recipe = AlgDiff_Legacy::GetLevelUsingLegacy(8, "EN", table, false);
  EXPECT_EQ(recipe.Block_Name, "R0");
  EXPECT_EQ(recipe.wordDistribution, "0.5[4];0.5[3]");
  EXPECT_TRUE(started.empty());
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Block not valid, resorting to Block 0")));
}

TEST_F(AlgDiff_LegacyTest, TheAnswerToTheFirstQuestionChoosesTheTable) {
  auto& models = RemoteConfigManager::Profile_RCSettings();
  const struct {
    ProfileLevel1ChosenEnum choice;
    std::shared_ptr<DiffData_Legacy> table;
  } cases[] = {
      {ProfileLevel1ChosenEnum::Yes, models.RC_DiffLegacyDataSi},
      {ProfileLevel1ChosenEnum::No, models.RC_DiffLegacyDataNo},
      {ProfileLevel1ChosenEnum::Cancel, models.RC_DiffLegacyDataCancel},
      {ProfileLevel1ChosenEnum::None, models.RC_DiffLegacyDataCancel},
      {ProfileLevel1ChosenEnum::Unknown, models.RC_DiffLegacyDataCancel},
  };
  for (const auto& [choice, expected] : cases) {
    // GetData takes no arguments and reads the answer from the profile, so changing the profile is
    // enough. None and Unknown share the table of Cancel.
    player->Level1Choice = choice;
    EXPECT_EQ(AlgDiff_Legacy::GetData(), expected) << static_cast<int>(choice);
  }
}

TEST_F(AlgDiff_LegacyTest, ATableIsSoundOnlyWithItsListsRecipesAndACountOfGames) {
  EXPECT_TRUE(Table()->CheckIntegrity());
  // Each entry spoils one thing in a table that is otherwise sound, and gets a new table so that
  // the effects do not add up. The number printed on failure is the entry's place in this list.
  const std::function<void(DiffData_Legacy&)> breaks[] = {
      [](auto& t) { t.puzzleParametersPerDifficulty.reset(); },
      [](auto& t) {
        // An empty list is read from text rather than cleared in place, so the texts and the
        // recipes made from them agree.
        t = *Table(R"j({"puzzleParametersPerDifficulty": [], "firstLevels": [5],
                                    "difficultyPerUserLevel": [0], "levelUpGameAmount": 1})j");
      },
      [](auto& t) { t.FirstLevels.reset(); },
      [](auto& t) { t.DifficultyPerUserLevel.clear(); },
      [](auto& t) { t.LevelUpGameAmount = 0; },
      [](auto& t) { t.LevelUpGameAmount = -2; },
  };
  for (std::size_t i = 0; i < std::size(breaks); ++i) {
    const auto broken = Table();
    breaks[i](*broken);
    EXPECT_FALSE(broken->CheckIntegrity()) << i;
  }
  // Empty first levels are allowed: every level is counted. The recipes are read when they are
  // missing.
  const auto bare = Table(R"j({"puzzleParametersPerDifficulty": ["A(5,4,100,1,0)"],
                              "firstLevels": [], "difficultyPerUserLevel": [0],
                              "levelUpGameAmount": 1})j");
  // CheckIntegrity does more than look: it makes the recipes again from their texts, which is why
  // the pointer can be followed afterwards.
  bare->PuzzleParameters_Legacy.reset();
  EXPECT_TRUE(bare->CheckIntegrity());
  EXPECT_EQ(bare->PuzzleParameters_Legacy->front().Block_Name, "A");
}

TEST_F(AlgDiff_LegacyTest, ARecipeThatCannotBeReadFailsTheTableAndKeepsItsTexts) {
  // B(5,4) ends after the word count, so it lacks the weight and what follows. Reading still
  // returns a table, and the log quotes the text it could not use.
  const auto broken = Table(R"j({"puzzleParametersPerDifficulty": ["A(5,4,100,1,0)", "B(5,4)"],
                                "firstLevels": [], "difficultyPerUserLevel": [0],
                                "levelUpGameAmount": 1})j");
  EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("Revisa LEGACY_DIFFICULTY_DATA_SI"),
                                           HasSubstr("'B(5,4)'"))));
  EXPECT_FALSE(broken->CheckIntegrity());
  TakeLog();
  EXPECT_THAT(engine::ToJson(static_cast<const DiffData_Legacy_SI&>(*broken)),
              HasSubstr(R"j(["A(5,4,100,1,0)","B(5,4)"])j"));
}

TEST_F(AlgDiff_LegacyTest, WritingTheTableWritesItsRecipes) {
  // Changes the recipe and not its text, so the 7 can reach the output only if writing makes the
  // texts anew from the recipes.
  table->PuzzleParameters_Legacy->at(1).Weight = 7;
  const auto again = Table(engine::ToJson(static_cast<const DiffData_Legacy_SI&>(*table)));
  EXPECT_EQ(again->puzzleParametersPerDifficulty->at(1), "R1(6,(5,1),7,1.5,11110000)");
  EXPECT_EQ(again->PuzzleParameters_Legacy->at(1).Weight, 7);
  EXPECT_EQ(again->PuzzleParameters_Legacy->at(0).WordDistribution, "0.5[4];0.5[3]");
  EXPECT_EQ(again->PuzzleParameters_Legacy->size(), 6);
}

TEST_F(AlgDiff_LegacyTest, AnUnsoundTableFailsTheLevelAndALevelStartFallsBackOnTheLadders) {
  player->Level1Choice = ProfileLevel1ChosenEnum::No;
  auto& models = RemoteConfigManager::Profile_RCSettings();
  // The whole ladder is one block at level 1 in the set UN, yet it has to serve level 5 in EN, and
  // the recipe takes the language asked for.
  models.RC_DifficultySettings = std::make_shared<DiffData>(engine::FromJson<DiffData>(R"j({
    "LangSets": [{"Language": "UN", "Blocks": [{"Block_Name": "L1", "Level": 1}]}],
    "PuzzleParams": [{"Block_Name": "L1", "AmountOfWords": 4, "GridSize": 6, "Puzzle_Diff": 1111}]})j"));

  try {
    AlgDiff_Legacy::GetLevelUsingLegacy(5, "EN");
    ADD_FAILURE() << "a level was made";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "AlgDiff_Legacy: Datos en LEGACY_DIFFICULTY_DATA_XX de No no son validos o no se "
                 "encuentran");
  }

  // The same request as above, but the failure ends in a ladder recipe and a log line instead of
  // an exception. Neither call counts as a game played.
  const PuzzleParameters recipe = AlgDiff_Legacy::GetLevelOrLadder(5, "EN");
  EXPECT_EQ(recipe.Block_Name, "L1");
  EXPECT_EQ(recipe.Language, "EN");
  EXPECT_FALSE(recipe.isCreatedThroughLegacy());
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(
                             "Datos en LEGACY_DIFFICULTY_DATA_NO de No no son validos o no se "
                             "encuentran, el nivel 5 usa DIFFICULTY_DATA_2")));
  EXPECT_EQ(player->Legacy.GamesPlayedThroughDiffLegacy, 0);

  models.RC_DiffLegacyDataNo =
      std::make_shared<DiffData_Legacy_NO>(engine::FromJson<DiffData_Legacy_NO>(kTable));
  EXPECT_EQ(AlgDiff_Legacy::GetLevelOrLadder(2, "EN").Block_Name, "R0");
}

TEST_F(AlgDiff_LegacyTest, TheEndOfAGameIsRememberedAndAnnounced) {
  player->Level1Choice = ProfileLevel1ChosenEnum::Yes;
  // The Yes answer now leads to the fixture's own table, so the event's two ways to ask below must
  // agree. The cast holds because Table builds this type.
  RemoteConfigManager::Profile_RCSettings().RC_DiffLegacyDataSi =
      std::static_pointer_cast<DiffData_Legacy_SI>(table);
  std::vector<bool> fast;
  GEvent_AlgDiffLegacy_GameFinished::RegisterListener(
      this, [&](const GEvent_AlgDiffLegacy_GameFinished& event) {
        EXPECT_EQ(event.ProfileLegacyRef, &player->Legacy);
        EXPECT_EQ(event.Parameters.Block_Name, "R3");
        fast.push_back(event.GetLastGameGoodTime(nullptr));
        fast.push_back(event.GetLastGameGoodTime(table.get()));
      });

  // R3 is fast below 1.5 × 8 × 7 = 84 seconds, so 60 passes, and the 2 hints do not change that.
  AlgDiff_Legacy::InformEndLevel(2, 60, Legacy::Deserialize("R3(8,(7,1),50,1.5,111111)"));
  EXPECT_EQ(player->Legacy.HintsUsedLastGame, 2);
  EXPECT_EQ(player->Legacy.TimeLastGame, 60);
  EXPECT_EQ(player->Legacy.LastLegacyGame.Block_Name, "R3");
  EXPECT_THAT(fast, ElementsAre(true, true));
}

TEST_F(AlgDiff_LegacyTest, AnOlderProfileStartsAtTheLevelOfItsWins) {
  RemoteConfigManager::Profile_RCSettings().RC_DiffLegacyDataCancel =
      std::make_shared<DiffData_Legacy_CANCEL>(engine::FromJson<DiffData_Legacy_CANCEL>(kTable));
  AlgDiff_Legacy::AdaptToV18();
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 0);

  // Nine of the eleven values are above 0, the 0.5 among them. Divided by 5 games per level and
  // cut to a whole number, that gives user level 1.
  for (const float beated : {1.0F, 0.0F, 1.0F, 0.5F, 1.0F, 1.0F, 0.0F, 1.0F, 1.0F, 1.0F, 1.0F}) {
    player->LevelHistory.push_back(LevelProfile(beated, {}, 1, 0));
  }
  AlgDiff_Legacy::AdaptToV18();
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 9 / 5);

  // A table that cannot divide leaves the level as it is.
  RemoteConfigManager::Profile_RCSettings().RC_DiffLegacyDataCancel->LevelUpGameAmount = 0;
  player->Legacy.LegacyUserLevel = 4;
  AlgDiff_Legacy::AdaptToV18();
  EXPECT_EQ(player->Legacy.LegacyUserLevel, 4);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("LEGACY_DIFFICULTY_DATA_CANCEL no son validos")));
}

}  // namespace
}  // namespace game
