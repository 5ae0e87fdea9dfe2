/*
 * Fires the game's events at an Analytics component and checks which names, parameters and profile
 * counters come of them. The fixture gives each settings slot its own name as text, so a sent name
 * tells which slot was used; a "+" in an expected name introduces a parameter. Sent() empties the
 * recording client, so an expectation covers only what was sent since the previous one. Counters
 * live in the profile held by the flow and move independently of what is sent. Further tests read
 * the shipped settings, the session and play-time milestones, and the parser of their lists.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "Ads/Core/AdsEvents.h"
#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "core/Profile/Profile.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "daily/Notifications/NotificationEvents.h"
#include "daily/RateCheck/GEvent_Rate_Player_Response.h"
#include "daily/Share/ShareEvents.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/RewardPanelEvents.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "puzzle/Difficulty/AlgDiffLegacyEvents.h"
#include "services/Analytics/Analytics.h"
#include "services/Analytics/AnalyticsSessionRCSettings.h"
#include "support/RecordingAnalyticsClient.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every slot sent under its own name, without the language, and every count from 1 to 1000.
std::shared_ptr<AnalyticsSettings> NamedAfterTheirSlots() {
  auto settings = std::make_shared<AnalyticsSettings>();
  // The callback sees one field at a time. It asks for a count record first and for a plain record
  // only when that gives null; fields that are neither are left alone.
  engine::FieldList list([](std::string_view name, engine::Field field) {
    auto* counted = field.As<SingleAnalyticConfig_SpecialCount>();
    // The pair is a key and its step: steps of 1 up to 1000 let each count through, so the filter
    // never hides an event from these tests.
    if (counted) counted->SpecialCountDic = {{1000, 1}};
    SingleAnalyticConfig* config = counted;
    if (!config) config = field.As<SingleAnalyticConfig>();
    if (!config) return;
    config->Use = true;
    config->Text = std::string(name);
    // A number sent as a parameter therefore appears as "+n" in the expected names.
    config->ParameterName = "n";
  });
  settings->ListFields(list);
  return settings;
}

template <class Event>
void Fire(Event event) {
  event.FireEvent();
}

/// A hint in a normal level, then an interstitial shown on leaving it.
void TakeAHintAndShowAnInterstitial() {
  Controller::GEvent_Controller_HintTaken hint;
  hint.gameType = GameType::Normal;
  hint.FireEvent();
  GEvent_Ads_AdOnIntCheck shown;
  shown.Shown = true;
  shown.FireEvent();
}

class AnalyticsHandlersTest : public GameTest {
 protected:
  // The members below are initialised before this body runs, in the order of their declaration, so
  // the recording client is in place before the Analytics component exists. The level ID 25
  // returns later as the parameter n and as "0025" in a screen name.
  AnalyticsHandlersTest() {
    Localization::ChangeLanguage(Language::English);
    flow.Profile = std::make_shared<Profile>();
    flow.CurrentSession = std::make_shared<LevelSession>();
    flow.CurrentSession->Parameters.ID = 25;
    analytics.Initialize(NamedAfterTheirSlots());
  }

  std::vector<std::string> Sent() { return client.TakeNames(); }
  // A counter that was never moved has no entry in the profile and reads as 0.
  int Count(const std::string& key) const {
    const int* count = flow.Profile->AnalyticsCount.TryGetValue(key);
    return count ? *count : 0;
  }

  support::RecordingAnalyticsClient& client =
      platform::AnalyticsClient::Replace<support::RecordingAnalyticsClient>();
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  Analytics& analytics = engine::Object::Create("Analytics").Add<Analytics>();
};

TEST_F(AnalyticsHandlersTest, SessionsOfEachTypeAreReportedAsTheyStartAndEnd) {
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Normal));
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Calendar));
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Phrase));
  // A shared puzzle has no start event, so four sessions give three names.
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::RadaLink));
  EXPECT_THAT(Sent(), ElementsAre("Diff_Level_Init", "Diff_Daily_Init", "Diff_Phrase_Init"));

  // A custom game is reported twice, as the reports have always had it: first with its size and
  // difficulty in English, whatever the player's language.
  auto& custom = engine::Object::Create("Custom").Add<GameFlow_CustomGame>();
  // The difficulty 5 is what the expected name spells as "Medium_Normal". Spanish is set only
  // around the event, to show that these words do not follow the player's language.
  custom.CustomSession()->CustomGameDiff = 5;
  Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                           Language::Spanish, false, {});
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Custom));
  Localization::ChangeLanguage(Language::English);
  EXPECT_THAT(Sent(), ElementsAre("Diff_Custom_Init_Medium_Normal", "Diff_Custom_Init"));

  // Without the double-experience bonus there is no bonus event.
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Normal));
  flow.Profile->amountOfPhrasesPlayed = 3;
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Phrase));
  // A multiplayer game reports nothing at its end. The other two send a numbered event and a win
  // each, without a signature because no puzzle was given to their sessions.
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Multiplayer));
  EXPECT_THAT(Sent(),
              ElementsAre("Level+n", "Diff_Level_Win", "Engage_Phrase+n", "Diff_Phrase_Win"));
}

/// A session with a puzzle of its own, whose signature the events carry.
std::shared_ptr<LevelSession> WithPuzzle(std::shared_ptr<LevelSession> session, int seed) {
  session->puzzle = std::make_shared<Puzzle>();
  session->puzzle->PuzzleParameters.Seed = seed;
  session->puzzle->PuzzleParameters.GridSize = 6 + seed;
  return session;
}

// Each type takes its puzzle from its own flow and its bonus from its own source. Three types have
// the bonus and send three events, while the phrase has an amount of 0 and sends two, eleven in
// all.
TEST_F(AnalyticsHandlersTest, FinishedGamesCarryTheirSignatureAndTheirCountAndBonus) {
  auto& store = engine::Object::Create("Store").Add<CurrencyManager>();
  auto& host = engine::Object::Create("Flows");
  auto& challenge = host.Add<GameFlow_Challenge>();
  auto& custom = host.Add<GameFlow_CustomGame>();
  auto& phrase = host.Add<GameFlow_Phrase>();
  WithPuzzle(flow.CurrentSession, 1);
  WithPuzzle(challenge.ChallengeSession(), 2);
  WithPuzzle(custom.CustomSession(), 3);
  WithPuzzle(phrase.PhraseSession(), 4);
  flow.Profile->amountOfChallengesPlayed = 7;
  flow.Profile->amountOfCustomGamesPlayed = 8;
  flow.Profile->amountOfPhrasesPlayed = 9;
  store.SetCurrency("DoubleExp_Play", 1);
  store.SetCurrency("DoubleExp_Custom", 1);
  store.SetCurrency("DoubleExp_Phrase", 0);
  // The calendar bonus is read from this static value and not from the currency store. It is reset
  // after the loop because a static would carry over into later tests.
  DailyChallengeBonusManager::_instant_Calendar_Rdy = true;

  for (const auto type :
       {GameType::Normal, GameType::Calendar, GameType::Custom, GameType::Phrase}) {
    Fire(GEvent_GF_OnBeforeFinishSession(type));
  }
  DailyChallengeBonusManager::_instant_Calendar_Rdy.reset();

  EXPECT_THAT(
      Sent(),
      ElementsAre("Level+n+PuzzleSignature", "Engage_LevelWithBonus+PuzzleSignature",
                  "Diff_Level_Win", "Engage_Daily+n+PuzzleSignature",
                  "Engage_DailyWithBonus+PuzzleSignature", "Diff_Daily_Win",
                  "Engage_Custom+n+PuzzleSignature", "Engage_CustomWithBonus+PuzzleSignature",
                  "Diff_Custom_Win", "Engage_Phrase+n+PuzzleSignature", "Diff_Phrase_Win"));
}

// Names alone cannot show that a number or signature came from the right game, so this test
// compares the parameter values. There is no currency store here and thus no bonus event: each
// game sends two events, which puts the custom game's numbered one at index 2.
TEST_F(AnalyticsHandlersTest, TheNumbersAndSignaturesAreThoseOfEachGame) {
  auto& host = engine::Object::Create("Flows");
  auto& custom = host.Add<GameFlow_CustomGame>();
  WithPuzzle(flow.CurrentSession, 1);
  WithPuzzle(custom.CustomSession(), 3);
  flow.Profile->amountOfCustomGamesPlayed = 8;
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Normal));
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Custom));
  using P = AnalyticsParameter;
  const auto events = client.Events();
  // An assertion rather than an expectation, because the indexing below needs the four events to
  // exist.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_THAT(
      events[0].parameters,
      ElementsAre(P{"n", std::int64_t{25}},
                  P{"PuzzleSignature", flow.CurrentSession->puzzle->PuzzleParameters.ToString()}));
  EXPECT_THAT(events[2].parameters,
              ElementsAre(P{"n", std::int64_t{8}},
                          P{"PuzzleSignature",
                            custom.CustomSession()->puzzle->PuzzleParameters.ToString()}));
  // Were the two signatures equal, the checks above would pass even if a game carried the
  // signature of the other.
  EXPECT_NE(flow.CurrentSession->puzzle->PuzzleParameters.ToString(),
            custom.CustomSession()->puzzle->PuzzleParameters.ToString());
}

TEST_F(AnalyticsHandlersTest, ScreensAreNamedByTheirSceneAndAGameSceneByLanguageAndLevel) {
  // Joins the first two parameters of each event as "screen/class". The parameters are read before
  // TakeNames empties the client, so the next call would start from nothing.
  const auto screens = [this] {
    std::vector<std::string> names;
    for (const auto& event : client.Events()) {
      EXPECT_EQ(event.name, "screen_view");
      names.push_back(std::get<std::string>(event.parameters.at(0).value) + "/" +
                      std::get<std::string>(event.parameters.at(1).value));
    }
    client.TakeNames();
    return names;
  };
  const auto change = [](std::string_view scene) {
    GEvent_GF_SceneChange event;
    event.sceneName = std::string(scene);
    event.FireEvent();
  };
  const std::string game(flow.gameSceneName());
  // The game type is static and is read when the scene changes. A normal game is named with the
  // session's ID 25 as "0025"; a phrase has no level number and gets "-0001". The type is put back
  // to Menu at the end so that later tests do not inherit it.
  GameFlow_Template::SetGameType(GameType::Normal);
  change("Menu");
  change(game);
  GameFlow_Template::SetGameType(GameType::Phrase);
  change(game);
  GameFlow_Template::SetGameType(GameType::Menu);
  EXPECT_THAT(screens(), ElementsAre("Menu/GameFlow", "EN_" + game + "_0025/GameFlow",
                                     "EN_" + game + "_-0001/GameFlow"));
}

TEST_F(AnalyticsHandlersTest, ADisabledAnalyticsHearsNothingMore) {
  // The unit is registered while the component is still enabled, so this also checks that
  // disabling it cuts the listeners on the unit, not only those on the game's events.
  const auto unit = std::make_shared<Ad_Video_Rewarded>();
  Analytics_Template::RegisterMediationAd_Rewarded(unit);
  analytics.SetEnabled(false);

  Fire(GEVent_Not_NotificationClicked());
  Fire(GEvent_Day_DailyGiftRecieved());
  Fire(GEvent_Share());
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Normal));
  Fire(GEvent_GF_SceneChange());
  Fire(GEvent_GF_OnBeforeFinishSession(GameType::Normal));
  Fire(GEvent_GF_NewUser());
  Fire(GEvent_PlayerWatchedRewarded());
  TakeAHintAndShowAnInterstitial();
  Controller::GEvent_Game_Level1Choice level1;
  // The events here are filled in so that an enabled component would report them: a choice of
  // None, a roulette without a video or a legacy game without a block would send nothing anyway
  // and prove nothing.
  level1.Choice = ProfileLevel1ChosenEnum::Yes;
  level1.FireEvent();
  RadaLinkManager::OnRadaLinkRecieved.Emit(RadaLinkData());
  Fire(GEvent_Radalink_Sent());
  Fire(GEvent_Rate_Player_Response());
  GEvent_Roulette_Result roulette;
  roulette.WatchedVideoAd = true;
  roulette.FireEvent();
  ProfileLegacy legacy;
  legacy.LastLegacyGame.Block_Name = "B2";
  GEvent_AlgDiffLegacy_GameFinished finished;
  finished.ProfileLegacyRef = &legacy;
  finished.FireEvent();
  GEvent_AlgDiffLegacy_UserLevelUp up;
  up.ProfileLegacyRef = &legacy;
  up.FireEvent();
  Ad_Video_Interstitial interstitial;
  AdManager_Template::OnInterstitialFailedToLoad.Emit(interstitial, AdErrorInfo{204, ""});
  AdInfo info;
  unit->OnRewardedPaidEvent.Emit(*unit, info);
  unit->OnRewardedUserEarnedReward.Emit(*unit, AdReward{"Money", 50}, info);

  EXPECT_THAT(Sent(), IsEmpty());
  // The counters are checked as well, since they can move without an event being sent.
  EXPECT_EQ(Count("userHint"), 0);
  EXPECT_EQ(Count("Rewarded"), 0);
}

using AnalyticsShippedSettingsTest = GameTest;

TEST_F(AnalyticsShippedSettingsTest, EverySlotIsNamedAndEveryCountRecordHasAscendingPairs) {
  const auto settings =
      engine::Resources::Load<AnalyticsSettings>(AnalyticsSettings::ResourcesLocation);
  ASSERT_NE(settings, nullptr);
  int slots = 0;
  std::set<std::string> texts;
  engine::FieldList list([&](std::string_view name, engine::Field field) {
    auto* counted = field.As<SingleAnalyticConfig_SpecialCount>();
    SingleAnalyticConfig* config = counted;
    if (!config) config = field.As<SingleAnalyticConfig>();
    // Inside the lambda a failed assertion only leaves the lambda: the field is reported and the
    // walk goes on with the next one.
    ASSERT_NE(config, nullptr) << name;
    ++slots;
    EXPECT_TRUE(config->Use) << name;
    EXPECT_FALSE(config->Text.empty()) << name;
    // Only a current count record needs a parameter name, because a legacy record writes its
    // number into the event name.
    if (!config->LegacyAnalytic && counted) {
      EXPECT_FALSE(config->ParameterName.empty()) << name;
    }
    if (!counted) return;
    // The keys must rise strictly: is_sorted alone accepts equal neighbours, and adjacent_find
    // rules those duplicates out.
    const auto keys = counted->SpecialCountDic.Keys();
    EXPECT_FALSE(keys.empty()) << name;
    EXPECT_TRUE(std::ranges::is_sorted(keys) && std::ranges::adjacent_find(keys) == keys.end())
        << name;
    // Every count record reports the first count, so a new player's first level is seen.
    EXPECT_TRUE(counted->Evaluate(1)) << name;
  });
  settings->ListFields(list);
  // A slot added to or removed from the settings has to change this number too.
  EXPECT_EQ(slots, 31);
  // Samples of the shipped level filter: 10 and 15 pass, 11 falls between two steps, and 1001 lies
  // beyond the last key.
  EXPECT_TRUE(settings->Level.Evaluate(10) && settings->Level.Evaluate(15) &&
              !settings->Level.Evaluate(11) && !settings->Level.Evaluate(1001));
}

// One counter runs across the game types. The first four hints bring it to 4 without a User_Hint
// event, and only the normal hint carries a number and a signature.
TEST_F(AnalyticsHandlersTest, HintsAreReportedByTypeAndCountedAcrossTypes) {
  const auto hint = [](GameType type) {
    Controller::GEvent_Controller_HintTaken event;
    event.gameType = type;
    event.LevelID = type == GameType::Normal ? 25 : -1;
    event.PuzzleSignature = "sig";
    event.FireEvent();
  };
  hint(GameType::Normal);
  hint(GameType::Calendar);
  hint(GameType::Custom);
  hint(GameType::Phrase);
  EXPECT_THAT(Sent(), ElementsAre("Level_Hint+n+PuzzleSignature", "Diff_Level_Hint",
                                  "Diff_Daily_Hint", "Diff_Custom_Hint", "Diff_Phrase_Hint"));
  // A shared puzzle has no slot of its own: only the counter moves, to the fifth hint.
  hint(GameType::RadaLink);
  // The fifth hint is reported and the sixth is not, though it still counts. From 99 the next hint
  // reaches 100 and is reported as "x0100", and the one after it is silent again.
  hint(GameType::RadaLink);
  EXPECT_THAT(Sent(), ElementsAre("User_Hint_x0005"));
  EXPECT_EQ(Count("userHint"), 6);
  flow.Profile->AnalyticsCount.Set("userHint", 99);
  hint(GameType::RadaLink);
  hint(GameType::RadaLink);
  EXPECT_THAT(Sent(), ElementsAre("User_Hint_x0100"));
}

// An interstitial check without Shown neither sends nor counts. For rewarded videos the counter
// follows RewardedCompleted alone: the watched event adds a name built from its origin but leaves
// the counter at 2, and the event for a given reward option sends nothing.
TEST_F(AnalyticsHandlersTest, OnlyShownInterstitialsAreReportedAndCounted) {
  GEvent_Ads_AdOnIntCheck skipped;
  skipped.Key = "Game_Menu";
  skipped.FireEvent();
  GEvent_Ads_AdOnIntCheck shown;
  shown.Key = "Game_Menu";
  shown.Shown = true;
  shown.FireEvent();
  EXPECT_THAT(Sent(), ElementsAre("Interstitial_Origen_Destino_Game_Menu", "Interstitial_xN+n"));
  EXPECT_EQ(Count("Interstitial"), 1);

  analytics.RewardedCompleted();
  analytics.RewardedCompleted();
  GEvent_PlayerWatchedRewarded watched;
  watched.origin = "HintPanel";
  watched.FireEvent();
  Fire(GEvent_RewardedOptionGaveToPlayer());
  EXPECT_THAT(Sent(),
              ElementsAre("Rewarded_xN+n", "Rewarded_xN+n", "ViewedSpecialRewarded_HintPanel"));
  EXPECT_EQ(Count("Rewarded"), 2);
}

// The two signals of the unit lead to different reports: the paid one sends the revenue event, the
// earned one sends the rewarded count and moves the counter. The unit outlives the unregistering,
// so its later signals really are fired and find no listener.
TEST_F(AnalyticsHandlersTest, ARegisteredRewardedReportsItsRevenueAndItsRewardsUntilUnregistered) {
  const auto unit = std::make_shared<Ad_Video_Rewarded>();
  Analytics_Template::RegisterMediationAd_Rewarded(unit);
  AdInfo info;
  info.revenue = 0.01;
  unit->OnRewardedPaidEvent.Emit(*unit, info);
  unit->OnRewardedUserEarnedReward.Emit(*unit, AdReward{"Money", 50}, info);
  EXPECT_THAT(Sent(), ElementsAre("ad_impression+ad_platform+ad_source+ad_unit_name+ad_format+"
                                  "value+currency",
                                  "Rewarded_xN+n"));
  EXPECT_EQ(Count("Rewarded"), 1);

  Analytics_Template::UnRegisterFromAds();
  unit->OnRewardedPaidEvent.Emit(*unit, info);
  unit->OnRewardedUserEarnedReward.Emit(*unit, AdReward{"Money", 50}, info);
  EXPECT_THAT(Sent(), IsEmpty());
}

// Several events are fired only to show that they are silent: a roulette result without a video
// and a first-level choice of None. The names count from one, so a loot ID whose second part is 2
// becomes "LootID_3" and gift index 0 becomes "DailyGift_1". A click outside the rating window is
// reported as a cancel.
TEST_F(AnalyticsHandlersTest, FixedNamesFollowTheirEvents) {
  GEvent_Roulette_Result watched;
  watched.WatchedVideoAd = true;
  watched.LootGotten.ID = IntVector(0, 2);
  watched.FireEvent();
  Fire(GEvent_Roulette_Result());
  GEvent_Day_DailyGiftRecieved gift;
  gift.index = 0;
  gift.FireEvent();
  for (const auto response : {PopUpResponse::Ok, PopUpResponse::No, PopUpResponse::ClickOutside}) {
    GEvent_Rate_Player_Response rate;
    rate.response = response;
    rate.FireEvent();
  }
  Fire(GEvent_Radalink_Sent());
  RadaLinkManager::OnRadaLinkRecieved.Emit(RadaLinkData());
  for (const auto choice : {ProfileLevel1ChosenEnum::Yes, ProfileLevel1ChosenEnum::None,
                            ProfileLevel1ChosenEnum::Cancel}) {
    Controller::GEvent_Game_Level1Choice level1;
    level1.Choice = choice;
    level1.FireEvent();
  }
  GEvent_Share share;
  share.Tag = "Win";
  share.FireEvent();
  Fire(GEvent_GF_NewUser());
  GEVent_Not_NotificationClicked clicked;
  clicked.data.notificationsType = "Notification_2";
  clicked.FireEvent();
  EXPECT_THAT(Sent(), ElementsAre("Rewarded_Roulette_1_LootID_3", "DailyGift_1", "Rate_Yes",
                                  "Rate_No", "Rate_Cancel", "Send_Game_Sent", "Send_Game_Recieved",
                                  "INFO_INIT_YES", "INFO_INIT_CANCEL", "Share_Win", "NewUser",
                                  "NotificationClicked_Notification_2"));
}

TEST_F(AnalyticsHandlersTest, LegacyGamesAreReportedOnceTheyHaveABlock) {
  // The events hold a bare pointer to this record, so it has to stay alive until the last of them
  // is fired.
  ProfileLegacy legacy;
  legacy.LegacyUserLevel = 4;
  legacy.GamesPlayedThroughDiffLegacy = 12;
  GEvent_AlgDiffLegacy_GameFinished first;
  first.ProfileLegacyRef = &legacy;
  first.FireEvent();  // no block yet

  legacy.LastLegacyGame.Block_Name = "B2";
  GEvent_AlgDiffLegacy_GameFinished finished;
  finished.ProfileLegacyRef = &legacy;
  // Returns true only for a null argument, so the expected "YES" also fixes that the handler asks
  // about the last game with null.
  finished.GetLastGameGoodTime = [](const DiffData_Legacy* data) { return data == nullptr; };
  finished.FireEvent();
  GEvent_AlgDiffLegacy_UserLevelUp up;
  up.ProfileLegacyRef = &legacy;
  up.FireEvent();
  Fire(GEvent_AlgDiffLegacy_UserLevelUp());  // without a record
  EXPECT_THAT(Sent(), ElementsAre("AlgLegacy_LevelPlayed_4_B2", "AlgLegacy_DiffGoodTime_B2_YES",
                                  "AlgLegacy_LevelUp_4_12"));
}

TEST_F(AnalyticsHandlersTest, WithoutSettingsTheHandlersSendOnlyTheirFixedNames) {
  // The fixture's component has to go first, or it would hear the same events and send its
  // configured names. The frames let the destruction take effect, and the analytics reference must
  // not be used after this.
  analytics.Owner().Destroy();
  RunFrames();
  Analytics& bare = engine::Object::Create("Bare").Add<Analytics>();
  bare.Initialize(nullptr);
  // Takes the message that initialising without settings logs.
  TakeLog();
  Fire(GEvent_GF_PlayerGoesIntoNewSession(GameType::Normal));
  TakeAHintAndShowAnInterstitial();
  Fire(GEvent_Radalink_Sent());
  EXPECT_THAT(Sent(), ElementsAre("Send_Game_Sent"));
  // The hint is counted even though there is no record by which to report it.
  EXPECT_EQ(Count("userHint"), 1);
}

// Of five starts only the third and the fifth are milestones of the default settings. Null
// settings leave no milestones to look up, yet the start is still counted, which brings the total
// to 6.
TEST_F(AnalyticsHandlersTest, StartsOfTheAppAreCountedOverTheLifeOfTheProfile) {
  auto settings = std::make_shared<AnalyticsSessionRCSettings>();
  for (int start = 0; start < 5; ++start) analytics.SetAmountOfSessions(settings);
  EXPECT_THAT(Sent(), ElementsAre("SESSION_AMOUNT_3", "SESSION_AMOUNT_5"));
  EXPECT_EQ(Count("SessionAmount"), 5);
  analytics.SetAmountOfSessions(nullptr);
  EXPECT_EQ(Count("SessionAmount"), 6);
}

// Milestones are minutes and are taken in the order of the list, one after the other. With "10,5"
// nothing is sent at 599 seconds, 10 is sent just after 600, and 5, long past by then, follows on
// a later check instead of going first.
TEST_F(AnalyticsHandlersTest, PlayTimeMilestonesCountFromTheStartOfTheRun) {
  auto settings = std::make_shared<AnalyticsSessionRCSettings>();
  settings->sessionTime = "10,5";
  analytics.StartTimer(settings);
  RunSeconds(10 * 60 - 1);
  EXPECT_THAT(Sent(), IsEmpty());
  RunSeconds(1.5);
  EXPECT_THAT(Sent(), ElementsAre("SESSION_TIME_10"));
  RunSeconds(1);
  EXPECT_THAT(Sent(), ElementsAre("SESSION_TIME_5"));
  RunSeconds(60);
  EXPECT_THAT(Sent(), IsEmpty());

  auto empty = std::make_shared<AnalyticsSessionRCSettings>();
  empty->sessionTime = "";
  analytics.StartTimer(empty);
  RunSeconds(1.5);
  EXPECT_THAT(Sent(), ElementsAre("SESSION_TIME_0"));
}

TEST_F(AnalyticsHandlersTest, ANegativeMilestoneIsLoggedAndEndsTheList) {
  // The result keeps one place for each piece: 3 and -2 are stored, reading stops at -2, and the
  // place of 7 keeps its 0. The "spot" in the message counts from zero.
  EXPECT_EQ(AnalyticsSessionRCSettings::parseArray("3,-2,7"), (std::vector<int>{3, -2, 0}));
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr(
                             "Error while parsing sessionTime in ANALYTICS_SESSION: value at "
                             "spot 1 might be non-Integer")));
}

// One separator is chosen for the whole text, by a fixed order and not by position: in "1;2,3" the
// comma wins, so the pieces are "1;2", which is no integer and gives 0, and "3". A space is not a
// separator, so "5 10" is a single stray piece.
TEST(AnalyticsSessionListsTest, SplitAtTheFirstSeparatorFoundAndCountStrayPiecesAsZero) {
  struct Case {
    const char* text;
    std::vector<int> values;
  } cases[] = {
      {"5,10,15", {5, 10, 15}},
      {"5;10", {5, 10}},
      {"5|10", {5, 10}},
      {"5.10", {5, 10}},
      {"5 10", {0}},
      {"", {0}},
      {"3,x,7", {3, 0, 7}},
      {"1;2,3", {0, 3}},
      // Blanks around a number and a plus sign before it are no reason to lose it.
      {"5, 10, +15", {5, 10, 15}},
      {" 7 ", {7}},
      {"+-3,+", {0, 0}},
      {"1 2, 3", {0, 3}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(AnalyticsSessionRCSettings::parseArray(each.text), each.values) << each.text;
  }
}

}  // namespace
}  // namespace game
