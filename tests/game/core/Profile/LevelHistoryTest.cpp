/*
 * Exercises what a profile concludes from its list of played levels: which ones count as won,
 * whether a tile is open and which level comes next. The fixture installs a table of five levels
 * and a GameFlow, whose rules the tests change through a reference before they add entries and
 * ask. Asking for the next level can empty the history, so it is filled again for each case.
 */
#include <climits>

#include "GameFlow/GameFlow.h"
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// Five levels, 1 to 3 on the first tile and the rest on the second, of which half wins one.
class LevelHistoryTest : public GameTest {
 protected:
  // The members are initialized before this body runs, so `rules` already refers to the new
  // GameFlow's behaviour.
  LevelHistoryTest() {
    const auto table = std::make_shared<ParamTable_BBDD>();
    table->LevelParameters_list.emplace();
    for (int id = 1; id <= 5; ++id) table->LevelParameters_list->push_back(Row(id));
    const auto bbdd = std::make_shared<ScriptableBBDD>();
    bbdd->Tables.push_back(table);
    BBDDManager::Initialize(bbdd);
    rules.LevelWonThreshold = 0.5f;
  }

  static LevelParameters Row(int id) { return {id, "Game", id <= 3 ? 1 : 2}; }

  /// Adds an entry, a minute after the one before.
  LevelProfile& Play(int id, float beated = 1) {
    engine::Clock::Set(engine::Clock::Now() + 1min);
    return profile.LevelHistory.emplace_back(beated, Row(id), 0, 0);
  }
  // Each id becomes a full win in the order given, so {4, 2} has 2 as its most recent win and 4 as
  // its greatest.
  void SetWins(const std::vector<int>& ids) {
    profile.LevelHistory.clear();
    for (const int id : ids) Play(id);
  }
  int MostRecent() const { return profile.GetHistory_MostRecentBeated(0.5f).value().Parameters.ID; }

  GameBehaviour& rules = *engine::Object::Create("Flow").Add<GameFlow>().gameBehaviour;
  Profile profile;
};

TEST_F(LevelHistoryTest, EachQueryHasItsOwnIdeaOfAWin) {
  EXPECT_THAT(profile.GetLevelsAvalaible(), ElementsAre(1));
  EXPECT_EQ(profile.GetHistory_GreaterLevelEverBeated(0.5f), std::nullopt);
  EXPECT_FALSE(profile.GetHistory_MostRecentBeated(0.5f));

  SetWins({3, 1, 1});
  Play(2, 0.5f);
  Play(4, 0.25f);
  Play(5).LevelAborted = true;
  EXPECT_THAT(profile.GetHistory_LevelsAboveBeated(0.5f), SizeIs(4));
  // Levels 1, 2, 3 and 5 count, level 1 only once: here 0.5 meets the threshold and an abort does
  // not matter.
  EXPECT_EQ(profile.GetHistory_DistinctLevelsCompleted(0.5f), 4);
  EXPECT_EQ(profile.GetHistory_GreaterLevelEverBeated(0.5f), 3);
  EXPECT_EQ(MostRecent(), 2);
  // A threshold of 1 skips the half win of level 2 and finds the earlier win of level 1.
  EXPECT_EQ(profile.GetHistory_MostRecentBeated_OnTile(1, 1).value().Parameters.ID, 1);
  EXPECT_FALSE(profile.GetHistory_MostRecentBeated_OnTile(2, 0.5f));
  EXPECT_THAT(profile.GetLevelsAvalaible(), ElementsAre(1, 2, 3, 4));
  // A half win is not enough here, although the rules' threshold is 0.5, but the aborted full win
  // of level 5 is.
  EXPECT_FALSE(profile.GetHistory_IsLevelBeated(2, rules));
  EXPECT_TRUE(profile.GetHistory_IsLevelBeated(5, rules));
  EXPECT_FALSE(profile.GameBeated());
}

TEST_F(LevelHistoryTest, TheMostRecentWinIsTheLastAddedWhereverTheClockGoes) {
  // How far the device's clock moves before each win, one level after another.
  const std::chrono::seconds steps[] = {1min, 0s, -24h, 2s, -1s, -8760h};
  int level = 0;
  for (const auto step : steps) {
    engine::Clock::Set(engine::Clock::Now() + step);
    // Runs 1, 2, 3, 4, 5, 1, so the last win is on a lower level than the win before it.
    level = level % 5 + 1;
    profile.LevelHistory.emplace_back(1, Row(level), 0, 0);
    // A loss that follows changes nothing.
    profile.LevelHistory.emplace_back(0, Row(level % 5 + 1), 0, 0);
    // The round trip shows that the order of the saved entries is enough to find the latest win.
    profile = engine::FromJson<Profile>(engine::ToJson(profile));
    const auto context = testing::Message() << "after a step of " << step.count() << " s";
    EXPECT_EQ(MostRecent(), level) << context;
    EXPECT_EQ(profile.GetHistory_MostRecentBeated_OnTile(Row(level).ParentLevel, 0.5f)
                  .value()
                  .Parameters.ID,
              level)
        << context;
  }
}

TEST_F(LevelHistoryTest, ATileOpensWithAllOrEnoughOfTheOneBefore) {
  EXPECT_TRUE(profile.GetHistory_IsTileUnlocked(1, rules));
  // Two of the tile's three levels are won. The repeat of level 1 adds nothing, or the check with
  // xStars at 3 would pass.
  SetWins({1, 1, 2});
  EXPECT_FALSE(profile.GetHistory_IsTileUnlocked(2, rules));
  rules.UnlockTileMode = UnlockTileModeEnum::XStars;
  rules.xStars = 2;
  EXPECT_TRUE(profile.GetHistory_IsTileUnlocked(2, rules));
  rules.xStars = 3;
  EXPECT_FALSE(profile.GetHistory_IsTileUnlocked(2, rules));

  rules.UnlockTileMode = UnlockTileModeEnum::AllStars;
  Play(3, 0.5f).LevelAborted = true;
  EXPECT_TRUE(profile.GetHistory_IsTileUnlocked(2, rules));
  EXPECT_THAT(profile.GetAllLevelsInLevelParameters(), ElementsAre(1, 2, 3, 4, 5));

  BBDDManager::BBDD = nullptr;
  EXPECT_FALSE(profile.GetHistory_IsTileUnlocked(2, rules));
  EXPECT_THAT(profile.GetAllLevelsInLevelParameters(), IsEmpty());
}

// MostRecentSession goes on from the last win and GreaterLevelEverBeated from the highest, so {4,
// 2} gives 3 or 5. After {5, 3} infinite play leaves the table for 6, while menu levels or a
// straight call give 4. INT_MAX stays as it is instead of overflowing.
TEST_F(LevelHistoryTest, TheNextLevelFollowsTheRules) {
  using enum NextLevelBehaviourEnum;
  const struct {
    std::vector<int> wins;
    NextLevelBehaviourEnum behaviour;
    bool infinite, straight;
    int next;
  } cases[] = {{{}, MostRecentSession, false, false, 1},
               {{}, GreaterLevelEverBeated, true, false, 1},
               {{4, 2}, MostRecentSession, false, false, 3},
               {{4, 2}, GreaterLevelEverBeated, false, false, 5},
               {{5, 3}, GreaterLevelEverBeated, true, false, 6},
               {{5, 3}, GreaterLevelEverBeated, true, true, 4},
               {{5, 3}, GreaterLevelEverBeated, false, false, 4},
               {{INT_MAX}, MostRecentSession, true, false, INT_MAX}};
  // If a case were taken for the end of the game, this rule would empty the history and the size
  // check below would fail.
  rules.EndGame_Behaviour = EndGameBehaviourEnum::ResetProfileLevels;
  for (const auto& [wins, behaviour, infinite, straight, next] : cases) {
    SetWins(wins);
    rules.NextLevelBehaviour = behaviour;
    rules.UseMenuLevels = !infinite;
    EXPECT_EQ(profile.GetNextLevel_ID(straight), next) << PrintToString(wins);
    EXPECT_EQ(profile.LevelHistory.size(), wins.size());
  }
}

TEST_F(LevelHistoryTest, AfterTheLastLevelTheGameGoesOnOrStartsAgain) {
  using enum EndGameBehaviourEnum;
  using enum EndGameBehaviourSceneLoadEnum;
  const struct {
    EndGameBehaviourEnum behaviour;
    EndGameBehaviourSceneLoadEnum scene;
    bool straight;
    int next;
  } cases[] = {{LoadLevel0, GoToHome, true, 0},          {ResetProfileLevels, NextLevel, true, 1},
               {ResetProfileLevels, GoToHome, true, -2}, {ResetProfileLevels, GoToMap, true, -3},
               {ResetProfileLevels, GoToHome, false, 1}, {ResetProfileLevels, GoToMap, false, 1}};
  for (const auto& [behaviour, scene, straight, next] : cases) {
    SetWins({4, 5});
    // This has to be asked before GetNextLevel_ID(), which clears the history when the rule is a
    // reset.
    EXPECT_TRUE(profile.GameBeated());
    rules.EndGame_Behaviour = behaviour;
    rules.EndGame_SceneToLoad = scene;
    EXPECT_EQ(profile.GetNextLevel_ID(straight), next);
    EXPECT_EQ(profile.LevelHistory.empty(), behaviour == ResetProfileLevels);
  }
}

}  // namespace
}  // namespace game
