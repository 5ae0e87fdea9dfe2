/*
 * Tests the experience tracks from two sides: points handed straight to ExperienceManager, and
 * finished sessions that are turned into points according to the game type. Start installs small
 * level tables and binds the manager to the profile; an award made before it has no effect. The
 * manager is reached through static calls, while the profile and the lists of heard events belong
 * to the fixture. The charges that double rank points live in the purse, so their tests build on
 * the economy fixture instead.
 */
#include <gmock/gmock.h>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "game/GameTest.h"
#include "game/progression/EconomyFixture.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/Experience/ExperienceEvents.h"
#include "progression/Experience/ExperienceManager.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfigSettings.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One row that begins at level 1 serves all levels, because a level uses the last row that has
// begun.
std::vector<LevelDefinition> Every(int points) { return {{1, points}}; }

// The last two members stay zero and empty. Such a snapshot still compares equal to one whose
// LastAddExp is 20 and which carries a tag, so equality covers the level, the points and the
// maximum but not the last award.
ExperienceSnapshot Snap(int level, int exp, int max) { return {level, exp, max, 0, {}}; }

/// A finished level of `words` listed words on a grid of `size`.
std::shared_ptr<LevelSession> Session(int size, int words, int seconds, int hidden) {
  auto session = std::make_shared<LevelSession>(false);
  session->puzzle = std::make_shared<Puzzle>();
  session->puzzle->max = {size, size};
  for (int i = 0; i < words; ++i) session->puzzle->Words.push_back(std::make_shared<Word>());
  for (int i = 0; i < hidden; ++i) {
    session->puzzle->HiddenWordsFound.push_back(std::make_shared<Word>());
  }
  session->TimeTaken = seconds;
  return session;
}

class ExperienceManagerTest : public GameTest {
 protected:
  // Listening starts before Start is called, so events sent while a profile is being set up would
  // be recorded too. The track names are kept in order of arrival, which lets tests check the
  // sequence as well as the number.
  ExperienceManagerTest() {
    GEvent_Data_Exp::RegisterListener(
        this, [this](const GEvent_Data_Exp& event) { changes.push_back(event.type); });
    GEvent_Data_LevelUp::RegisterListener(
        this, [this](const GEvent_Data_LevelUp& event) { levelUps.push_back(event.type); });
  }

  void Start(std::function<void(Experience_RCSettings&)> tune = {}) {
    auto model = std::make_shared<Experience_RCSettings>();
    model->rankLevelUpExp = Every(100);
    model->quickDrawLevelUpExp = Every(5);
    model->eagleEyeLevelUpExp = Every(5);
    model->rouletteLevelUpExp = Every(5);
    // Runs after the defaults are in place, so a test overrides just the values it cares about.
    // The same model then goes to both the remote settings and the manager.
    if (tune) tune(*model);
    RemoteConfigManager_Template::Profile_RCSettings().RC_ExperienceSettings = model;
    ExperienceManager::Initialize(profile, model);
  }

  // The merge receives nothing but the session, so the game type has to be set in the flow
  // beforehand.
  void Merge(GameType type, const std::shared_ptr<LevelSession>& session) {
    GameFlow_Template::SetGameType(type);
    profile->MergeSessionResults(session);
  }

  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  std::vector<std::string> changes;
  std::vector<std::string> levelUps;
};

TEST_F(ExperienceManagerTest, AnAwardFillsLevelsOneByOneAndKeepsTheRestInTheLevel) {
  Start();
  // Level 3 with 90 of 100 points, plus 230, makes 320. Levels 3, 4 and 5 take 100 each, which
  // leaves 20 points in level 6.
  profile->ExpDictionary.At("Rank") = {3, 90, 0, {}};
  const ExperienceChangedSnapshot change =
      ExperienceManager::AddExperience("Rank", 230, true, {"DoubleExp_Play"});
  EXPECT_EQ(change.OldSnapshot, Snap(3, 90, 100));
  EXPECT_EQ(change.Current, Snap(6, 20, 100));
  // Counts the part of the award that landed in the final level, 20, and not the whole 230.
  EXPECT_EQ(change.Current.LastAddExp, 20);
  EXPECT_EQ(change.AmountOfLevelsGained(), 3);
  EXPECT_THAT(changes, ElementsAre("Rank"));
  EXPECT_THAT(levelUps, ElementsAre("Rank")) << "one event for the whole award";
  EXPECT_TRUE(ExperienceManager::wasLevelUp(ExperienceType::Rank));
  EXPECT_TRUE(ExperienceManager::GetCurrentSnapshot("Rank").ContainsTags("DoubleExp_Play"));

  // Exactly the missing points: the next level, empty.
  ExperienceManager::AddExperience("Rank", 80, true);
  EXPECT_EQ(ExperienceManager::GetCurrentSnapshot("Rank"), Snap(7, 0, 100));
  EXPECT_EQ(ExperienceManager::GetCurrentSnapshot("Rank").LastAddExp, 0);

  // Nothing, or less than nothing, tells nobody and keeps what the last award left.
  changes.clear();
  // With false the points are added without an event. The two awards after it are not positive:
  // they send no event and leave LastAddExp at 30 and the tag in place, though the points do move,
  // 0 + 30 - 50 = -20.
  ExperienceManager::AddExperience("Rank", 30, false, {"DailyBonus"});
  ExperienceManager::AddExperience("Rank", 0, true);
  ExperienceManager::AddExperience("Rank", -50, true);
  EXPECT_TRUE(changes.empty());
  const ExperienceSnapshot now = ExperienceManager::GetCurrentSnapshot("Rank");
  EXPECT_EQ(now, Snap(7, -20, 100)) << "the level never falls";
  EXPECT_EQ(now.LastAddExp, 30);
  EXPECT_THAT(now.Tags, ElementsAre("DailyBonus"));
}

TEST_F(ExperienceManagerTest, ALevelTakesThePointsOfTheLastRowThatHasBegun) {
  Start([](Experience_RCSettings& model) {
    model.rankLevelUpExp = {{3, 300}, {5, 500}, {10, 1000}};
  });
  // Levels below the first row use that row, so level 1 needs 300 points. Level 9 still needs 500,
  // because the row for 10 has not begun.
  const struct {
    int level;
    int max;
  } kCases[] = {{1, 300}, {3, 300}, {4, 300}, {5, 500}, {9, 500}, {10, 1000}, {40, 1000}};
  for (const auto& [level, max] : kCases) {
    profile->ExpDictionary.At("Rank").Level = level;
    EXPECT_EQ(ExperienceManager::GetMax(ExperienceType::Rank), max) << "level " << level;
  }
}

TEST_F(ExperienceManagerTest, ANewProfileStartsEveryTrackAndAStoreAboveItsLevelIsRaisedSilently) {
  // Twelve points stored in a track of 5 a level are too many for level 2. Two levels are filled,
  // 12 = 5 + 5 + 2, so the track starts at level 4 with 2 points and sends no level-up event.
  profile->ExpDictionary.Set("QuickDraw", {2, 12, 1, {}});
  Start();
  EXPECT_THAT(profile->ExpDictionary.Keys(),
              testing::UnorderedElementsAre("Rank", "QuickDraw", "EagleEye", "Roulette"));
  EXPECT_EQ(ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank), Snap(1, 0, 100));
  EXPECT_EQ(ExperienceManager::GetCurrentSnapshot("QuickDraw"), Snap(4, 2, 5));
  EXPECT_TRUE(levelUps.empty());
  EXPECT_TRUE(ExperienceManager::isSnapshotChanged("QuickDraw"))
      << "the start is where the profile stood";
  // Once the earlier standing is dropped there is nothing to compare with, so the rise from 2 to 4
  // no longer counts as a level-up.
  ExperienceManager::DisposeLastSnapshot("QuickDraw");
  EXPECT_FALSE(ExperienceManager::wasLevelUp("QuickDraw"));
}

TEST_F(ExperienceManagerTest, UnknownTracksAndCallsBeforeTheStartAnswerNeutrally) {
  EXPECT_EQ(ExperienceManager::GetLevel(ExperienceType::Rank), 0);
  // The 50 points are lost and not saved for later: after Start the rank still lacks a full 100,
  // as the two checks with 99 and 100 show.
  EXPECT_EQ(ExperienceManager::AddExperience("Rank", 50, true).Current, ExperienceSnapshot{});
  Start();
  EXPECT_EQ(ExperienceManager::GetLevel("Crowns"), 0);
  EXPECT_FALSE(ExperienceManager::WouldLevelUp("Crowns", 1000));
  EXPECT_TRUE(ExperienceManager::WouldLevelUp("Rank", 100));
  EXPECT_FALSE(ExperienceManager::WouldLevelUp("Rank", 99));
  EXPECT_TRUE(changes.empty());
}

TEST_F(ExperienceManagerTest, ATableWithALevelOfNoPointsIsRefusedInsteadOfLoopingForEver) {
  // A level that needs no points would never use any up, so the filling loop could not end. The
  // whole table is refused, including its valid first row: 3 points below raise the rank from 1 to
  // 4.
  Start([](Experience_RCSettings& model) { model.rankLevelUpExp = {{1, 100}, {4, 0}}; });
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("table of Rank")));
  // Without a shipped table to fall back on, every point is one level.
  ExperienceManager::AddExperience("Rank", 3, true);
  EXPECT_EQ(ExperienceManager::GetLevel(ExperienceType::Rank), 4);

  // With the shipped values at hand, their table serves.
  RemoteConfigManager_Template::mySettings =
      engine::Resources::Load<RemoteConfigSettings>("RemoteConfigSettings");
  // A fresh profile is needed because the old one already stands at level 4.
  profile = std::make_shared<Profile>();
  Start([](Experience_RCSettings& model) { model.rankLevelUpExp = {{1, -5}}; });
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("table of Rank")));
  EXPECT_EQ(ExperienceManager::GetMax(ExperienceType::Rank), 300);
  // The pointer is static, so it is cleared to keep the shipped tables away from tests that run
  // later.
  RemoteConfigManager_Template::mySettings = nullptr;
}

TEST_F(ExperienceManagerTest, ANormalWinFeedsEveryTrackByTheFormulas) {
  // With this formula the time limit is 8 + 10 + 0 = 18 seconds. The limit is inclusive: 18
  // seconds earns a quick draw and 19 does not.
  Start([](Experience_RCSettings& model) { model.quickDraw_MinTimeFormula = "1,1,0"; });
  // 8 words on a grid of 10: 8 * 5 + 10 * 5 + 5 rank points, and 18 s for a quick draw.
  Merge(GameType::Normal, Session(10, 8, 18, 1));
  EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::Rank), 95);
  EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::QuickDraw), 1);
  EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::EagleEye), 1);
  EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::Roulette), 1);
  EXPECT_THAT(changes, ElementsAre("Rank", "QuickDraw", "EagleEye", "Roulette"));

  // Too slow and no hidden word: rank and roulette only.
  changes.clear();
  Merge(GameType::Normal, Session(10, 8, 19, 0));
  EXPECT_THAT(changes, ElementsAre("Rank", "Roulette"));

  // A calendar level earns no roulette; a custom one only rank points.
  changes.clear();
  // Both merges write into one list: the first three names come from the calendar level, the last
  // one from the custom level.
  Merge(GameType::Calendar, Session(10, 8, 5, 1));
  Merge(GameType::Custom, Session(10, 8, 5, 1));
  EXPECT_THAT(changes, ElementsAre("Rank", "QuickDraw", "EagleEye", "Rank"));
}

TEST_F(ExperienceManagerTest, ASharedLinkWinGivesNothingAndForgetsTheLevelBefore) {
  Start();
  // One point short of the 5 a level needs, so the normal win lifts the roulette and leaves a
  // level-up for the shared link to forget.
  profile->ExpDictionary.At("Roulette").CurrentExp = 4;
  Merge(GameType::Normal, Session(10, 8, 1000, 0));
  ASSERT_TRUE(ExperienceManager::wasLevelUp(ExperienceType::Roulette));

  // The shared link's session is discarded without a merge.
  GameFlow_Template::SetGameType(GameType::RadaLink);
  // This event alone has to clear the comparison on all four tracks; otherwise the level-up of the
  // previous game would still be reported after the shared link.
  GEvent_GF_OnBeforeFinishSession(GameType::RadaLink).FireEvent();
  for (ExperienceType type : {ExperienceType::Rank, ExperienceType::QuickDraw,
                              ExperienceType::EagleEye, ExperienceType::Roulette}) {
    EXPECT_FALSE(ExperienceManager::wasLevelUp(type));
    EXPECT_FALSE(ExperienceManager::isSnapshotChanged(type));
  }

  // Were it merged, it would give nothing either.
  changes.clear();
  Merge(GameType::RadaLink, Session(10, 8, 1, 1));
  EXPECT_TRUE(changes.empty());
}

TEST_F(ExperienceManagerTest, FormulasReadMissingValuesAsFiveAndBadOnesAsZero) {
  const struct {
    const char* formula;
    int points;
    int errors;
  } kCases[] = {{"5,5,5", 95, 0}, {"1,2", 10 + 16 + 5, 1}, {"x,2,0", 16, 0}, {"5x, 2 ,0", 16, 0}};
  for (const auto& [formula, points, errors] : kCases) {
    // Points would add up across the cases, and 95 + 31 would already pass a level of 100, so each
    // case gets a new profile.
    profile = std::make_shared<Profile>();
    Start([text = formula](Experience_RCSettings& model) { model.rankExpFormula = text; });
    ExperienceManager::GiveRankExp(GameType::Normal, Session(10, 8, 0, 0));
    EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::Rank), points % 100) << formula;
    EXPECT_EQ(TakeLog().size(), errors) << formula;
  }
}

/// The rank track over the game flow's player, whose purse holds the charges that double it.
class RankChargesTest : public EconomyTest {
 protected:
  RankChargesTest() {
    auto model = std::make_shared<Experience_RCSettings>();
    // High enough that no level fills: the wins below total 665 points. A level-up would restart
    // the points and spoil the difference that Win computes.
    model->rankLevelUpExp = Every(1000);
    // Uses the flow's own profile, so the manager awards the same player whose charges the store
    // spends.
    ExperienceManager::Initialize(flow.Profile, model);
  }

  /// The points and the tags that a win of 8 words on a grid of 10 brings, worth 95 plainly.
  std::pair<int, std::vector<std::string>> Win(GameType type) {
    const int before = ExperienceManager::GetExperience(ExperienceType::Rank);
    // Calls the rank award directly without merging the session, so the difference holds nothing
    // but this win's rank points.
    ExperienceManager::GiveRankExp(type, Session(10, 8, 0, 0));
    return {ExperienceManager::GetExperience(ExperienceType::Rank) - before,
            ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank).Tags};
  }
};

TEST_F(RankChargesTest, AChargeOfTheGamesKindDoublesTheRankAndTheCalendarSpendsNone) {
  store.SetCurrency("DoubleExp_Play", 1);
  store.SetCurrency("DoubleExp_Phrase", 1);
  EXPECT_EQ(Win(GameType::Calendar), std::pair(95, std::vector<std::string>{}));
  EXPECT_EQ(Balance("DoubleExp_Play"), 1) << "a calendar level spends no charge";

  EXPECT_EQ(Win(GameType::Normal), std::pair(190, std::vector<std::string>{"DoubleExp_Play"}));
  EXPECT_EQ(Balance("DoubleExp_Play"), 0);
  EXPECT_EQ(Win(GameType::Normal), std::pair(95, std::vector<std::string>{})) << "none left";

  // No language has phrase puzzles, so a custom level may spend a phrase charge instead.
  EXPECT_EQ(Win(GameType::Custom), std::pair(190, std::vector<std::string>{"DoubleExp_Custom"}));
  EXPECT_EQ(Balance("DoubleExp_Phrase"), 0);
  EXPECT_EQ(Win(GameType::Custom), std::pair(95, std::vector<std::string>{}));
}

}  // namespace
}  // namespace game
