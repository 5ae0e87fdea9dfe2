/*
 * Writes a profile and sometimes a live session to disk as an older game would have left them,
 * launches the flow, and checks how it mends them. Two repairs are covered: the steps that bring
 * an old profile up to the version in the settings, and the matching of the history with the level
 * under way. The order is the same throughout: save the old data, set the rules, then launch,
 * because the launch reads them all.
 */
#include <memory>

#include "GameFlow/GameFlow.h"
#include "core/Profile/LevelProfile.h"
#include "core/Profile/Profile.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Experience/Experience_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A flow that is yet to load what an older game saved.
class MigrationTest : public GameTest {
 protected:
  // The purse is ready before any launch, as adapting an old profile touches its currencies. Both
  // level options start switched off, and a test turns on what it needs.
  MigrationTest() {
    store.Initialize(engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    rules->UseMenuLevels = false;
    rules->UseLevelSelector = false;
  }

  /// A history in which levels 1 to `last` were won, a minute apart.
  static std::vector<LevelProfile> Won(int last) {
    std::vector<LevelProfile> history;
    for (int id = 1; id <= last; ++id) {
      LevelProfile entry(1.0f, LevelParameters(id, "Game", 1), id, 1);
      // Level 1 lies 59 minutes back and level 6 lies 54, so the times rise with the number. This
      // holds for histories of up to 60 levels; a longer one would reach into the future.
      entry.LevelStarted = entry.LevelFinished = DateTime::Now() - std::chrono::minutes(60 - id);
      history.push_back(entry);
    }
    return history;
  }

  /// A profile at the game's version that has won levels 1 to `won`, and a live level.
  void SaveWonAndLive(int won, int live) {
    Profile old;
    // At the current version no adapting step runs, so a test of the history sees that repair
    // alone.
    old.VersionCode = rules->VersionCode;
    old.NewProfile = false;
    old.LevelHistory = Won(won);
    old.Save();
    SaveLiveSession(live);
  }

  void SaveLiveSession(int level) {
    LevelSession session(true, level);
    // Marks the level as under way. Left as new, it would not count as a live level.
    session.NewSession = false;
    session.Save();
  }

  void Launch() { flow.Initialize(rules, nullptr); }

  static std::vector<int> Ids(const std::vector<LevelProfile>& history) {
    std::vector<int> ids;
    for (const auto& entry : history) ids.push_back(entry.Parameters.ID);
    return ids;
  }

  CurrencyManager& store = engine::Object::Create("Purse").Add<CurrencyManager>();
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  // A copy of the loaded settings, so that a test can change the rules without changing the shared
  // resource for others.
  std::shared_ptr<GameBehaviour> rules =
      std::make_shared<GameBehaviour>(*engine::Resources::Load<GameBehaviour>("GameBehaviour"));
};

TEST_F(MigrationTest, TheOldSchemeGivesExperienceByTheLevelsPlace) {
  // Places below 1 count as the first, so -3 gives 125. The amounts rise in steps and not with
  // each level: 3 and 11 both give 145, and 12 gives 170.
  const std::pair<int, int> cases[] = {{-3, 125}, {1, 125},  {2, 125},  {3, 145},
                                       {11, 145}, {12, 170}, {55, 260}, {100, 280}};
  for (const auto& [level, exp] : cases) EXPECT_EQ(GameFlow::GetOldLevelExp(level), exp) << level;
}

TEST_F(MigrationTest, AVersion4ProfileIsAdaptedStepByStepToTheGamesVersion) {
  Profile old;
  old.VersionCode = 4;
  old.NewProfile = false;
  old.LevelHistory = Won(3);
  // A lost level between the won ones. If it counted, it would add experience and shift the places
  // of levels 2 and 3.
  old.LevelHistory.insert(old.LevelHistory.begin() + 1,
                          LevelProfile(0.0f, LevelParameters(9, "Game", 1), 9, 2));
  old.Currency.Set("Bomb", 2);
  old.Currency.Set("Cross", 1);
  old.Currency.Set("Time", 3);
  old.Currency.Set("Hint", 1);
  old.CurrentExp_deprecated = 560;
  old.Save();
  auto tracks = std::make_shared<Experience_RCSettings>();
  // The tracks must be known before the launch, as they decide how the earned experience splits
  // into a level and a rest.
  tracks->rankLevelUpExp = {{1, 300}};
  tracks->rouletteLevelUpExp = {{1, 5}};
  RemoteConfigManager_Template::Profile_RCSettings().RC_ExperienceSettings = tracks;
  Launch();

  // Reads the file again instead of the profile in memory, so the changes are shown to have been
  // saved.
  const auto saved = std::make_shared<Profile>()->Load();
  EXPECT_EQ(saved->VersionCode, rules->VersionCode);
  EXPECT_TRUE(saved->UpdateBD);
  // The three old kinds turn into hints one for one: 2 + 1 + 3 = 6 on top of the 1 already there.
  EXPECT_EQ(saved->Currency.At("Hint"), 1 + 6);
  EXPECT_EQ(saved->Currency.At("Bomb"), 0);
  EXPECT_EQ(saved->Currency.At("Cross"), 0);
  EXPECT_EQ(saved->Currency.At("Time"), 0);
  EXPECT_EQ(saved->CurrentExp_deprecated, 0);
  EXPECT_EQ(saved->Level1Choice, ProfileLevel1ChosenEnum::Unknown);
  EXPECT_TRUE(saved->Legacy.PreV18User);
  // The lost level earns nothing and does not count: 125 + 125 + 145, past a first level of 300.
  const ExperienceStore* rank = saved->ExpDictionary.TryGetValue("Rank");
  ASSERT_NE(rank, nullptr);
  // Nothing here applies the legacy difficulty tables, so the step that reads them says so; the
  // shipped ones pass (see the journey of an old profile).
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("LEGACY_DIFFICULTY_DATA_CANCEL")));
  EXPECT_EQ(rank->Level, 2);
  // The 395 earned pass the first level's 300 once, which leaves 95 at level 2.
  EXPECT_EQ(rank->CurrentExp, 395 - 300);
  // 560 old points were five steps of the old wheel, of which a player keeps four.
  const ExperienceStore* roulette = saved->ExpDictionary.TryGetValue("Roulette");
  ASSERT_NE(roulette, nullptr);
  // A level of this track takes 5, so the four points kept stay just short of it.
  EXPECT_EQ(roulette->Level, 1);
  EXPECT_EQ(roulette->CurrentExp, 4);
}

TEST_F(MigrationTest, ANewerProfileOrAVersionCheckSwitchedOffIsLeftAlone) {
  Profile newer;
  newer.VersionCode = 30;
  newer.NewProfile = false;
  newer.Currency.Set("Bomb", 2);
  newer.Save();
  Launch();
  auto saved = std::make_shared<Profile>()->Load();
  EXPECT_EQ(saved->VersionCode, 30);
  // The mark is set although nothing was adapted. With the check switched off, as in the next
  // test, it stays down.
  EXPECT_TRUE(saved->UpdateBD);
  EXPECT_EQ(saved->Currency.At("Bomb"), 2);
}

TEST_F(MigrationTest, NoVersionCheckWhenTheSettingsSayMinusOne) {
  Profile old;
  old.VersionCode = 4;
  old.NewProfile = false;
  old.Currency.Set("Bomb", 2);
  old.Save();
  rules->VersionCode = -1;
  Launch();
  const auto saved = std::make_shared<Profile>()->Load();
  EXPECT_EQ(saved->VersionCode, 4);
  EXPECT_FALSE(saved->UpdateBD);
  EXPECT_EQ(saved->Currency.At("Bomb"), 2);
}

TEST_F(MigrationTest, AShortHistoryIsFilledUpToTheLiveLevelInOrder) {
  SaveWonAndLive(6, 9);
  Launch();
  // Levels 7 and 8 are added as won. The live level 9 is not, so it is still the next one to play.
  EXPECT_THAT(Ids(flow.Profile->LevelHistory), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  const auto& added = flow.Profile->LevelHistory;
  EXPECT_EQ(added[6].Beated, 1.0f);
  EXPECT_FALSE(added[6].LevelAborted);
  EXPECT_LT(added[6].LevelFinished, added[7].LevelFinished);
  EXPECT_EQ(flow.Profile->GetNextLevel_ID(false), 9);
}

TEST_F(MigrationTest, AHistoryBeyondTheLiveLevelLosesWhatLiesAboveIt) {
  SaveWonAndLive(9, 7);
  Launch();
  // Levels 8 and 9 go, but the win of level 7 stays although that level is being played.
  EXPECT_THAT(Ids(flow.Profile->LevelHistory), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(MigrationTest, TheRulesDecideWhatIsADiscrepancyAndHowItIsMended) {
  SaveWonAndLive(9, 7);
  // With a level selector the player may replay an earlier level.
  rules->UseLevelSelector = true;
  Launch();
  EXPECT_EQ(flow.Profile->LevelHistory.size(), 9u);
  EXPECT_EQ(flow.CurrentSession->Parameters.ID, 7);
}

TEST_F(MigrationTest, KillingTheSessionStoresItAndStartsAfresh) {
  SaveWonAndLive(2, 9);
  rules->FixDiscrepancy = FixProfileSessionDiscrepancy::KillSession;
  // No gap is filled this time: the two wins stay, and the ended session of level 9 becomes the
  // third entry.
  Launch();
  EXPECT_TRUE(flow.CurrentSession->NewSession);
  EXPECT_EQ(flow.Profile->LevelHistory.size(), 3u);
}

}  // namespace
}  // namespace game
