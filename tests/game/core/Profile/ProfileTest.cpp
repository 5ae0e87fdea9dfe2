/*
 * Checks the stored player profile: its starting values, its way through JSON and the save file,
 * the upgrade of an older save, and the history entries built from a session. The fixture sets up
 * the currencies and then a GameFlow, which holds the profile in use, while Stored() reads a
 * separate copy from the disk. Tests change the profile in use or hand a whole one to
 * ModifyProfile(), then compare what was kept.
 */
#include <climits>

#include "GameFlow/GameFlow.h"
#include "GameFlow/Multiplayer/MultiplayerSession.h"
#include "core/Profile/Profile.h"
#include "core/Profile/ProfileEvents.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using engine::Json;

/// Every stored member in its order, each with a value that tells it from the others.
constexpr auto kFullProfile = R"({
  "Save_Time_Binary": -8584284628854775808, "Saveable": true, "FirstSave": true,
  "UpdateBD": true, "VersionCode": 17, "NewProfile": false, "ProfileName": "Ana",
  "Settings": {"ChosenLanguage": 34, "_masterSoundVolume": 0.25, "_masterMusicVolume": 0.5,
    "_useNotifications": false},
  "_LevelHistory": [{"Beated": 1, "LevelAborted": true,
    "Parameters": {"ID": 7, "SceneName": "Game", "ParentLevel": 2}, "Level": 1, "Tile": 2,
    "_sessionStarted_binary": 11, "_sessionFinished_binary": 12}],
  "CookiesSeen": true, "Currency": {"_keys": ["Money"], "_values": [300]}, "GDPRAnswer": 2,
  "RatePopUpSeen": true, "_UnlockTileAnimation": 3, "_GameBeated": true,
  "_TutorialsCompleted": ["drag"], "_AnalyticsCount": {"_keys": ["win"], "_values": [4]},
  "legacy": {"legacyUserLevel": 5, "preV18User": true, "hintsUsedLastGame": 6, "timeLastGame": 70,
    "lastLegacyGame": {"Block_Name": "B", "GridSize": 8, "AmountOfWords": 9, "Puzzle_Diff": 1,
      "Hidden": 1, "Weight": 2, "TimeMultiplier": 1.5, "WordDistribution": "x"},
    "gamesPlayedThroughDiffLegacy": 10, "wasLastGameFirstLevel": true},
  "challenge_firstday_long": 13,
  "history": [{"Beated": 1, "LevelAborted": false,
    "Parameters": {"ID": 0, "SceneName": "Game", "ParentLevel": 0}, "Level": 0, "Tile": 0,
    "_sessionStarted_binary": 14, "_sessionFinished_binary": 15,
    "CalLevelID": 69, "CalYear": 2026}],
  "_amountOfChallengesPlayed": 16,
  "_LastCalendarBonusTaken": {"_sessionFinished_binary": 17, "_LocalLong": 18, "_GMTLong": 19},
  "_amountOfCustomGamesPlayed": 20,
  "history_customGame": [{"Beated": 0.5, "LevelAborted": false,
    "Parameters": {"ID": 0, "SceneName": "Game", "ParentLevel": 0}, "Level": 0, "Tile": 0,
    "_sessionStarted_binary": 21, "_sessionFinished_binary": 22, "TimeObtained": 23,
    "CustomGameDifficulty": 4}],
  "_currentCustomGameListSeed": 24, "_currentCustomGameListProg": 25,
  "_randomInitialHints_Custom": [26], "_custom_LastDiff": 1, "_custom_LastSize": 2,
  "_dailyGiftOnlineTime": true,
  "_LastGivenGiftTime": {"_sessionFinished_binary": 27, "_LocalLong": 28, "_GMTLong": 29},
  "_NextGiftIndex": 3, "_currentLevel": 30, "_currentExp": 31,
  "ExpDictionary": {"_keys": ["Rank"],
    "_values": [{"Level": 2, "CurrentExp": 3, "_tags": [], "LastAdd": 4}]},
  "HintDiscountRemaining": 32, "Starter_Kit_Gotten": true, "_lastAdShown": 33,
  "LastGameTypePlayed": 6, "Level1Choice": 3, "_sale": {"_typeOfSale": 1, "_expiryDate": 34},
  "cMPProfileData": {"responses": [{"alias": "GDPR", "response": 2, "regionApplied": "EU",
    "userRegion": "ES-MD", "isPermanent": true}], "currentResponseIndex": 0},
  "User": {"uid": "u", "username": "Ana", "photoURL": "", "score": 35, "level": 36,
    "lastConnection": "", "lastIndex": 37},
  "DeviceToken": "token", "TournamentsUnlocked": true, "CurrentMatchID": "match",
  "rematchUsers": ["rival"],
  "userTournamentsHistory": [{"schedule_id": "s", "tournament_id": "t", "reclaim": true,
    "leaderboardPage": 1, "position": 38, "score": 39}],
  "AmountOfTournamentMatches": 40, "ScheduledNotificationIDs": [41],
  "NotificationScheduledTime": 42, "_amountOfPhrasesPlayed": 43,
  "history_Phrases": [{"Beated": 1, "LevelAborted": true, "TimeObtained": 44, "Phrase_ID": 45,
    "Lang": "ES"}],
  "phrase_endgameRandom": [46], "_firstTimeShare": true
})";

class ProfileTest : public GameTest {
 protected:
  // The flow member exists before this body runs, but its Initialize() comes last, so that the
  // currencies are ready when the new profile takes its starting 100 Money.
  ProfileTest() {
    auto settings = std::make_shared<CurrencySettings>();
    settings->InitialCurrencies.Set("Money", 100);
    engine::Object::Create("Purse").Add<CurrencyManager>().Initialize(settings);
    flow.Initialize(engine::Resources::Load<GameBehaviour>("GameBehaviour"), nullptr);
  }

  // Loading through a fresh Profile never returns flow.Profile itself, so changes that are not yet
  // saved do not show.
  static std::shared_ptr<Profile> Stored() { return std::make_shared<Profile>()->Load(); }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
};

TEST_F(ProfileTest, ANewPlayerIsSavedAtOnceWithTheStartingValues) {
  const auto profile = Stored();
  // The test has saved nothing itself: FirstSave is set because Initialize() already wrote the
  // profile.
  EXPECT_TRUE(profile->FirstSave && profile->NewProfile);
  EXPECT_EQ(profile->VersionCode, 21);
  EXPECT_EQ(profile->Currency.At("Money"), 100);
  EXPECT_EQ(engine::ToJson(profile->Settings),
            R"({"ChosenLanguage":10,"_masterSoundVolume":1,"_masterMusicVolume":0,)"
            R"("_useNotifications":true})");
  EXPECT_THAT(engine::ToJson(*profile),
              testing::AllOf(testing::HasSubstr(R"("ProfileName":"DefualtProfile")"),
                             testing::HasSubstr(R"("_UnlockTileAnimation":-1,)"),
                             testing::HasSubstr(R"("_currentLevel":1,)")));
  EXPECT_FALSE(profile->NoAds());
  EXPECT_EQ(profile->UserId(), std::nullopt);
  EXPECT_EQ(profile->CurrentCustomGameListSeed(), flow.Profile->CurrentCustomGameListSeed());

  // The calendar counts from the first launch, and the gift from when it is first asked for.
  const DateTime launch = DateTime::Now();
  // Moving the clock before the first question tells a value fixed at launch from one fixed on
  // demand. The calendar still answers with launch less 48 hours, while the gift answers with 48
  // hours before this new time and keeps that answer a day later.
  SetNow("2026-03-20T12:00:00Z");
  EXPECT_EQ(profile->Challenge_FirstDay, launch - 48h);
  EXPECT_EQ(profile->LastCalendarBonusTaken().OfflineTime, launch - 48h);
  const DateTime lastGift = DateTime::Now() - 48h;
  EXPECT_EQ(profile->LastGivenGiftTime().GMTTime, lastGift);
  SetNow("2026-03-21T12:00:00Z");
  EXPECT_EQ(profile->LastGivenGiftTime().LocalTime, lastGift);
}

// Sizes and difficulties count from 0. With three difficulties to a size, 5 is 1 * 3 + 2, so size
// 1 and difficulty 2.
TEST_F(ProfileTest, ANewPlayersCustomGameIsTheOneThatTheTuningOffersFirst) {
  // The shipped start, 5, is the middle size at the hardest difficulty.
  EXPECT_EQ(flow.Profile->Custom_LastSize, 1);
  EXPECT_EQ(flow.Profile->Custom_LastDiff, 2);
  // A returning player keeps the last choice.
  flow.Profile->NewProfile = false;
  // 0 is a real choice and differs from the offered 1 and 2, so it must not be taken for a missing
  // one.
  flow.Profile->Custom_LastSize = 0;
  flow.Profile->Custom_LastDiff = 0;
  // Saving and initializing again stands for a restart: the choice has to come back from the file.
  flow.SaveAndQuit();
  flow.Initialize(flow.gameBehaviour, nullptr);
  EXPECT_EQ(flow.Profile->Custom_LastSize, 0);
  EXPECT_EQ(flow.Profile->Custom_LastDiff, 0);
}

TEST_F(ProfileTest, EveryMemberSurvivesBeingCopiedOverTheProfileSavedAndLoaded) {
  std::string announced;
  flow.OnProfileChanged.Add(this, [&](Profile& profile) { announced = profile.ProfileName; });
  // Nothing else saves before Stored() is called, so ModifyProfile() has to write the profile as
  // well as announce it.
  flow.ModifyProfile(engine::FromJson<Profile>(kFullProfile));
  EXPECT_EQ(announced, "Ana");
  // Parsing and dumping the text removes only its layout, so a member that is lost, added, changed
  // or moved fails here.
  EXPECT_EQ(engine::ToJson(*Stored()), Json::Parse(kFullProfile).Dump());
}

TEST_F(ProfileTest, AnOlderFileIsBroughtToTheGamesVersionAndWhatItLacksIsMadeGood) {
  // Replaces the file that the fixture stored. The volumes lie outside 0 to 1, the tutorials are
  // null, and the seed and the bonus time are absent.
  engine::FromJson<Profile>(R"({"VersionCode": 4, "_TutorialsCompleted": null,
    "Settings": {"_masterSoundVolume": -3, "_masterMusicVolume": 9}})")
      .Save();
  // Initialize() loads the old file and upgrades it in memory; Stored() can see the result only
  // after SaveAndQuit().
  flow.Initialize(flow.gameBehaviour, nullptr);
  flow.SaveAndQuit();
  const auto profile = Stored();
  EXPECT_EQ(profile->VersionCode, flow.VersionCode());
  EXPECT_TRUE(profile->UpdateBD);
  // Volumes are held within 0 to 1: -3 is raised to 0 and 9 is lowered to 1.
  EXPECT_EQ(profile->Settings.MasterSoundVolume(), 0);
  EXPECT_EQ(profile->Settings.MasterMusicVolume(), 1);
  EXPECT_EQ(profile->LastCalendarBonusTaken().GMTTime, DateTime::Now() - 48h);
  const int seed = profile->CurrentCustomGameListSeed();
  EXPECT_GT(seed, 0);
  EXPECT_EQ(profile->CurrentCustomGameListSeed(), seed);
}

TEST_F(ProfileTest, ATutorialAndTheShareRewardCountOnce) {
  Profile& profile = *flow.Profile;
  EXPECT_TRUE(profile.CompleteTutorial("drag"));
  EXPECT_FALSE(profile.CompleteTutorial("drag"));
  EXPECT_THAT(profile.TutorialsCompleted, ElementsAre("drag"));
  // The first share adds 50 to the starting 100. If the second paid too, the sum would be 200 and
  // the log would hold two messages.
  profile.Shared(true, {});
  profile.Shared(true, {});
  EXPECT_EQ(profile.Currency.At("Money"), 150);
  // No counter is on screen for the coins to fly to.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no tengo punto inicial y/o final")));
}

TEST_F(ProfileTest, TheLevelCountTakesTheWinsOfEveryGameType) {
  flow.ModifyProfile(engine::FromJson<Profile>(kFullProfile));
  flow.Profile->LevelHistory.emplace_back();
  // The 4 is one entry from each of the profile's four histories, as the empty entry just added is
  // no win. The 40 is AmountOfTournamentMatches.
  EXPECT_EQ(Profile::TotalLevelID(), 4 + 40);
  flow.Profile->AmountOfTournamentMatches = INT_MAX;
  // The histories still add their 4, so the sum has to stop at INT_MAX instead of overflowing.
  EXPECT_EQ(Profile::TotalLevelID(), INT_MAX);
}

TEST_F(ProfileTest, MergingHandsTheSessionAndTheProfileToListeners) {
  const auto level = std::make_shared<LevelSession>();
  const auto match = std::make_shared<MultiplayerSession>();
  GEvent_MergeSessionResults::RegisterListener(this, [&](const GEvent_MergeSessionResults& event) {
    // Comparing the pointers checks that listeners get the very session that was passed in, not a
    // copy.
    if (event.levelSession == level) event.profile->ProfileName = "level";
  });
  GEvent_MergeSessionResultsMultiplayer::RegisterListener(
      this, [&](const GEvent_MergeSessionResultsMultiplayer& event) {
        if (event.levelSession == match) event.profile->ProfileName += " and match";
      });
  // The type of the argument picks the event. The first listener replaces the name and the second
  // appends to it, so the result needs both calls in this order; without the first it would read
  // "DefualtProfile and match".
  flow.Profile->MergeSessionResults(level);
  flow.Profile->MergeSessionResults(match);
  EXPECT_EQ(flow.Profile->ProfileName, "level and match");
}

// In these cases a win is a finished session that the player could still win. One that is neither
// new nor finished is an abort, and a new one is neither a win nor an abort.
TEST_F(ProfileTest, AnEntryTakesItsVerdictFromTheSession) {
  const struct {
    bool isNew, finished, cannotWin;
    float beated;
    bool aborted;
  } cases[] = {{true, false, false, 0, false},
               {false, true, false, 1, false},
               {false, true, true, 0, false},
               {false, false, true, 0, true}};
  for (const auto& [isNew, finished, cannotWin, beated, aborted] : cases) {
    LevelSession session;
    session.NewSession = isNew;
    session.FinishedSession = finished;
    session.PlayerCannotWin = cannotWin;
    const LevelProfile level(session);
    // A phrase entry stores other members than a level entry, so its verdict is checked
    // separately.
    const LevelProfile_Phrase phrase(session);
    EXPECT_EQ(std::pair(level.Beated, level.LevelAborted), std::pair(beated, aborted));
    EXPECT_EQ(std::pair(phrase.Beated, phrase.LevelAborted), std::pair(beated, aborted));
  }
}

TEST_F(ProfileTest, EachKindOfEntryTakesItsOwnDetailsFromTheSession) {
  // The numbers differ from one another, so a value that lands in the wrong member shows.
  // SceneName is left out and comes back as its default, "Game".
  const auto session = engine::FromJson<LevelSession>(R"({
    "_Parameters": {"ID": 1, "ParentLevel": 2}, "_level": 3, "_tile": 4,
    "_sessionStarted_binary": 5, "_sessionFinished_binary": 6, "TimeTaken": 7, "CustomGameDiff": 8,
    "Used_Lang": "DE", "CalLevelID": 9, "CalYear": 2026})");
  const std::string common =
      R"({"Beated":0,"LevelAborted":false,)"
      R"("Parameters":{"ID":1,"SceneName":"Game","ParentLevel":2},)"
      R"("Level":3,"Tile":4,"_sessionStarted_binary":5,"_sessionFinished_binary":6,)";
  EXPECT_EQ(engine::ToJson(LevelProfile_Challenge(session)),
            common + R"("CalLevelID":9,"CalYear":2026})");
  EXPECT_EQ(engine::ToJson(LevelProfile_CustomGame(session)),
            common + R"("TimeObtained":7,"CustomGameDifficulty":8})");
  // A phrase entry has no Parameters: it keeps their ID, 1, as Phrase_ID.
  EXPECT_EQ(engine::ToJson(LevelProfile_Phrase(session)),
            R"({"Beated":0,"LevelAborted":false,"TimeObtained":7,"Phrase_ID":1,"Lang":"DE"})");
}

}  // namespace
}  // namespace game
