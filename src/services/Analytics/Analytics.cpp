/*
 * Turns what happens in the game into analytics events. A handler picks a slot of the settings or
 * builds a name, and passes it on to the launch calls of the base class. Running totals of hints,
 * ads and app starts live in the profile held by the game flow and grow through Increment, which
 * gives no total while that profile is missing. Initialize subscribes the listeners and OnDisabled
 * removes them, so the two lists have to match. Play time is measured apart from this, by a
 * coroutine that StartTimer launches.
 */
#include "services/Analytics/Analytics.h"

#include <algorithm>
#include <utility>

#include "Ads/Core/Ad_Banner.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "Ads/Core/AdsEvents.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "core/Trace.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "daily/Notifications/NotificationEvents.h"
#include "daily/RateCheck/GEvent_Rate_Player_Response.h"
#include "daily/Share/ShareEvents.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/TopPanels/TopPanels.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "progression/Rewards/RewardPanelEvents.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "puzzle/Difficulty/AlgDiffLegacyEvents.h"
#include "services/Analytics/AnalyticsNames.h"
#include "services/Analytics/AnalyticsSessionRCSettings.h"

namespace game {
namespace {

/// The signature of the session's puzzle, as the events' one text parameter; none without a
/// puzzle.
AnalyticsParameters SignatureOf(const std::shared_ptr<LevelSession>& session) {
  // The session helpers below answer null when their flow does not exist, so a null session is an
  // ordinary case here and yields an empty parameter list.
  if (!session || !session->puzzle) return {};
  return {{"PuzzleSignature", session->puzzle->PuzzleParameters.ToString()}};
}

// The player's amount of a currency, or 0 while there is no currency manager, so that the bonus
// checks then read as no bonus.
int Currency(const std::string& key) {
  const auto currencies = CurrencyManager_Template::i();
  return currencies ? currencies->GetCurrency(key) : 0;
}

std::shared_ptr<LevelSession> CalendarSession() {
  auto* flow = GameFlow_Challenge::i();
  return flow ? flow->ChallengeSession() : nullptr;
}
std::shared_ptr<LevelSession> CustomSession() {
  auto* flow = GameFlow_CustomGame::i();
  return flow ? flow->CustomSession() : nullptr;
}
std::shared_ptr<LevelSession> PhraseSession() {
  auto* flow = GameFlow_Phrase::i();
  return flow ? flow->PhraseSession() : nullptr;
}

}  // namespace

// The pointer reaches into the profile and is good only as long as that profile lives. Increment
// therefore asks for it afresh on each call instead of keeping it.
SerializedAmountOfAnalyticDictionary* Analytics::CountDictionary() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile ? &flow->Profile->AnalyticsCount : nullptr;
}

void Analytics::Initialize(std::shared_ptr<engine::Settings> settings) {
  // The pointer is moved into the base here, so `settings` must not be read further down; Slot
  // reaches the settings through Settings() instead.
  Analytics_Template::Initialize(std::move(settings));
  // These read their slots as they fire, so they are heard even without settings.
  gameListening_ = true;
  // Each registration needs its twin in OnDisabled, with the same event and the same method, or
  // the listener would stay registered after the component is disabled.
  Controller::GEvent_Game_Lose_PlayerContinues::RegisterListener(this,
                                                                 &Analytics::LosePlayerContinues);
  Controller::GEvent_Controller_HintTaken::RegisterListener(this, &Analytics::HintTaken);
  GEvent_Game_TimerGameOver::RegisterListener(this, &Analytics::TimerGameOver);
  GEvent_Ads_AdOnIntCheck::RegisterListener(this, &Analytics::InterstitialCheck);
  Controller::GEvent_Game_Level1Choice::RegisterListener(this, &Analytics::Level1Choice);
  RadaLinkManager::OnRadaLinkRecieved.Add(this, &Analytics::RadaLinkReceived);
  GEvent_Radalink_Sent::RegisterListener(this, &Analytics::RadaLinkSent);
  GEvent_Rate_Player_Response::RegisterListener(this, &Analytics::RateResponse);
  GEvent_Roulette_Result::RegisterListener(this, &Analytics::RouletteResult);
  GEvent_AlgDiffLegacy_GameFinished::RegisterListener(this, &Analytics::LegacyGameFinished);
  GEvent_AlgDiffLegacy_GameStarted::RegisterListener(this, &Analytics::LegacyGameStarted);
  GEvent_AlgDiffLegacy_UserLevelUp::RegisterListener(this, &Analytics::LegacyLevelUp);
}

void Analytics::OnDisabled() {
  Analytics_Template::OnDisabled();
  // The flag is cleared as it is read, so a second disable, or one before Initialize, stops here.
  // Initialize is the one place that sets it, so listening again takes another call of it.
  if (!std::exchange(gameListening_, false)) return;
  Controller::GEvent_Game_Lose_PlayerContinues::UnregisterListener(this,
                                                                   &Analytics::LosePlayerContinues);
  Controller::GEvent_Controller_HintTaken::UnregisterListener(this, &Analytics::HintTaken);
  GEvent_Game_TimerGameOver::UnregisterListener(this, &Analytics::TimerGameOver);
  GEvent_Ads_AdOnIntCheck::UnregisterListener(this, &Analytics::InterstitialCheck);
  Controller::GEvent_Game_Level1Choice::UnregisterListener(this, &Analytics::Level1Choice);
  RadaLinkManager::OnRadaLinkRecieved.Remove(this, &Analytics::RadaLinkReceived);
  GEvent_Radalink_Sent::UnregisterListener(this, &Analytics::RadaLinkSent);
  GEvent_Rate_Player_Response::UnregisterListener(this, &Analytics::RateResponse);
  GEvent_Roulette_Result::UnregisterListener(this, &Analytics::RouletteResult);
  GEvent_AlgDiffLegacy_GameFinished::UnregisterListener(this, &Analytics::LegacyGameFinished);
  GEvent_AlgDiffLegacy_GameStarted::UnregisterListener(this, &Analytics::LegacyGameStarted);
  GEvent_AlgDiffLegacy_UserLevelUp::UnregisterListener(this, &Analytics::LegacyLevelUp);
}

std::optional<int> Analytics::Increment(const std::string& key) {
  SerializedAmountOfAnalyticDictionary* counts = CountDictionary();
  if (!counts) return std::nullopt;
  // A key that is not there yet counts as 0, so its first use stores 1. The old value is read
  // before Set is entered, so the pointer need not survive the change.
  const int* present = counts->TryGetValue(key);
  return counts->Set(key, (present ? *present : 0) + 1);
}

// Sessions of play.

void Analytics::PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& info) {
  // A type without a case of its own sends nothing. The custom game is the one that sends its slot
  // twice, so a change to that slot shows in both events.
  switch (info.Type) {
    case GameType::Normal:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Level_Init));
      break;
    case GameType::Calendar:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Daily_Init));
      break;
    case GameType::Phrase:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Phrase_Init));
      break;
    case GameType::Custom:
      // Once with the size and difficulty, and once more without, as the reports expect.
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Custom_Init), std::nullopt,
                  CustomGameTopPanel::GetTopPanelInfo(CustomSession(), Language::English, "_"));
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Custom_Init));
      break;
    default:
      break;
  }
}

void Analytics::PlayerFinishesSession_Listener(const GEvent_GF_OnBeforeFinishSession& info) {
  // Flow, profile and session may each be missing. The number is then left empty, and
  // ReportFinished skips the engage event but still sends the win.
  const auto flow = GameFlow_Template::i();
  const Profile* profile = flow ? flow->Profile.get() : nullptr;
  switch (info.Type) {
    // The number here is the level's ID, where the other types give a count of games played:
    // finishing level 12 reports 12, however many games came before it.
    case GameType::Normal: {
      const auto session = flow ? flow->CurrentSession : nullptr;
      ReportFinished(&AnalyticsSettings::Level,
                     session ? std::optional(session->Parameters.ID) : std::nullopt, session,
                     &AnalyticsSettings::Engage_LevelWithBonus, Currency("DoubleExp_Play") >= 1,
                     &AnalyticsSettings::Diff_Level_Win);
      break;
    }
    // The daily bonus is asked of its own manager, while the other types look for a DoubleExp
    // currency. Currency gives whole numbers, so ">= 1" and "> 0" test the same thing.
    case GameType::Calendar:
      ReportFinished(&AnalyticsSettings::Engage_Daily,
                     profile ? std::optional(profile->amountOfChallengesPlayed) : std::nullopt,
                     CalendarSession(), &AnalyticsSettings::Engage_DailyWithBonus,
                     DailyChallengeBonusManager::IsBonusReady(),
                     &AnalyticsSettings::Diff_Daily_Win);
      break;
    case GameType::Custom:
      ReportFinished(&AnalyticsSettings::Engage_Custom,
                     profile ? std::optional(profile->amountOfCustomGamesPlayed) : std::nullopt,
                     CustomSession(), &AnalyticsSettings::Engage_CustomWithBonus,
                     Currency("DoubleExp_Custom") > 0, &AnalyticsSettings::Diff_Custom_Win);
      break;
    case GameType::Phrase:
      ReportFinished(&AnalyticsSettings::Engage_Phrase,
                     profile ? std::optional(profile->amountOfPhrasesPlayed) : std::nullopt,
                     PhraseSession(), &AnalyticsSettings::Engage_PhraseWithBonus,
                     Currency("DoubleExp_Phrase") > 0, &AnalyticsSettings::Diff_Phrase_Win);
      break;
    default:
      break;
  }
}

// Takes pointers to members instead of finished slots, so that Slot can turn them into null when
// there are no settings. It sends up to three events in a fixed order: the engage event with its
// number, the bonus event, and the win. The puzzle's signature goes with the first two, while the
// win goes out bare.
void Analytics::ReportFinished(SingleAnalyticConfig_SpecialCount AnalyticsSettings::*engage,
                               std::optional<int> played,
                               const std::shared_ptr<LevelSession>& session,
                               SingleAnalyticConfig AnalyticsSettings::*withBonus, bool bonus,
                               SingleAnalyticConfig AnalyticsSettings::*win) {
  const auto signature = SignatureOf(session);
  if (played) LaunchEvent(Slot(engage), *played, "", signature);
  if (bonus) LaunchEvent(Slot(withBonus), std::nullopt, "", signature);
  LaunchEvent(Slot(win));
}

void Analytics::HintTaken(const Controller::GEvent_Controller_HintTaken& info) {
  switch (info.gameType) {
    case GameType::Normal:
      // Level and signature come from the event itself, so no session is needed here. The normal
      // game is the one type that sends two events for a hint.
      LaunchEvent(Slot(&AnalyticsSettings::Level_Hint), info.LevelID, "",
                  {{"PuzzleSignature", info.PuzzleSignature}});
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Level_Hint));
      break;
    case GameType::Calendar:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Daily_Hint));
      break;
    case GameType::Custom:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Custom_Hint));
      break;
    case GameType::Phrase:
      LaunchEvent(Slot(&AnalyticsSettings::Diff_Phrase_Hint));
      break;
    default:
      break;
  }
  // Stands outside the switch, so that a hint in a game type without an event of its own still
  // counts toward the milestones.
  CountHint();
}

void Analytics::CountHint() {
  const auto total = Increment(USER_HINT_ID);
  // The total grows by one at a time and must equal a listed level exactly, so no level is jumped
  // over and none repeats while the counter keeps rising. The 25th hint sends "User_Hint_x0025",
  // the 26th nothing.
  if (total && std::ranges::find(USER_HINT_LEVELS, *total) != USER_HINT_LEVELS.end()) {
    LaunchCustomEvent("User_Hint_x" + Padded(*total, 4));
  }
}

// Ads.

void Analytics::InterstitialCheck(const GEvent_Ads_AdOnIntCheck& info) {
  // A check that ended without an ad is neither reported nor counted.
  if (!info.Shown) return;
  LaunchEvent(Slot(&AnalyticsSettings::Interstitial_Origen_Destino), std::nullopt, info.Key);
  // The keyed event above does not depend on the profile; the numbered one does, and is skipped
  // when Increment has no counter to raise.
  if (const auto total = Increment(INTERSTITIAL_ID)) {
    LaunchEvent(Slot(&AnalyticsSettings::Interstitial_xN), *total);
  }
}

void Analytics::RewardedCompleted() {
  // Unlike the hints, no list of totals is consulted here: each new total is handed to the launch
  // call together with the slot.
  if (const auto total = Increment(REWARDED_ID)) {
    LaunchEvent(Slot(&AnalyticsSettings::Rewarded_xN), *total);
  }
}

void Analytics::RewardedViewed_listener(const GEvent_PlayerWatchedRewarded& info) {
  LaunchEvent(Slot(&AnalyticsSettings::ViewedSpecialRewarded), std::nullopt, info.origin);
}

// The three paid-ad handlers differ only in the kind of ad. Each lends the caller's info by
// address, without taking ownership of it.
void Analytics::RewardedPaidEvent(Ad_Video_Rewarded& rewarded, const AdInfo& info) {
  AdImpresion(rewarded, &info);
}

void Analytics::InterstitialPaidEvent(Ad_Video_Interstitial& interstitial, const AdInfo& info) {
  AdImpresion(interstitial, &info);
}

void Analytics::BannerPaidEvent(Ad_Banner& banner, const AdInfo& info) {
  AdImpresion(banner, &info);
}

// The rest of the game.

void Analytics::New_User_Listener(const GEvent_GF_NewUser&) {
  LaunchEvent(Slot(&AnalyticsSettings::NewUser));
}

void Analytics::Share_Listener(const GEvent_Share& info) {
  LaunchEvent(Slot(&AnalyticsSettings::Share), std::nullopt, info.Tag);
}

void Analytics::Notifications_Listener(const GEVent_Not_NotificationClicked& info) {
  LaunchEvent(Slot(&AnalyticsSettings::NotificationClicked), std::nullopt,
              info.data.notificationsType);
}

void Analytics::DailyGift_Listener(const GEvent_Day_DailyGiftRecieved& info) {
  // The name is one higher than the index: index 0 sends "DailyGift_1".
  LaunchAnalytic("DailyGift_" + std::to_string(info.index + 1));
}

void Analytics::Level1Choice(const Controller::GEvent_Game_Level1Choice& info) {
  // There is no default on purpose of the listed None and Unknown, which send nothing: a compiler
  // can then warn when the enumeration gains a value that has no case.
  switch (info.Choice) {
    case ProfileLevel1ChosenEnum::Yes:
      LaunchAnalytic("INFO_INIT_YES");
      break;
    case ProfileLevel1ChosenEnum::No:
      LaunchAnalytic("INFO_INIT_NO");
      break;
    case ProfileLevel1ChosenEnum::Cancel:
      LaunchAnalytic("INFO_INIT_CANCEL");
      break;
    case ProfileLevel1ChosenEnum::None:
    case ProfileLevel1ChosenEnum::Unknown:
      break;
  }
}

void Analytics::RadaLinkReceived(const RadaLinkData&) { LaunchAnalytic("Send_Game_Recieved"); }

void Analytics::RadaLinkSent(const GEvent_Radalink_Sent&) { LaunchAnalytic("Send_Game_Sent"); }

void Analytics::RateResponse(const GEvent_Rate_Player_Response& info) {
  // Ok and Yes are reported alike. Of the rest, No keeps its own name and whatever remains is sent
  // as "Rate_Cancel".
  const bool yes = info.response == PopUpResponse::Ok || info.response == PopUpResponse::Yes;
  LaunchAnalytic(std::string("Rate_") + (yes                                  ? "Yes"
                                         : info.response == PopUpResponse::No ? "No"
                                                                              : "Cancel"));
}

void Analytics::RouletteResult(const GEvent_Roulette_Result& info) {
  // Only a result that came with a watched video is reported. Both parts of the loot's ID are
  // raised by one in the name: X 2 and Y 0 give "Rewarded_Roulette_3_LootID_1".
  if (!info.WatchedVideoAd) return;
  LaunchAnalytic("Rewarded_Roulette_" + std::to_string(info.LootGotten.ID.X + 1) + "_LootID_" +
                 std::to_string(info.LootGotten.ID.Y + 1));
}

void Analytics::LegacyGameFinished(const GEvent_AlgDiffLegacy_GameFinished& info) {
  if (!info.ProfileLegacyRef) return;
  const ProfileLegacy& legacy = *info.ProfileLegacyRef;
  const std::string& block = legacy.LastLegacyGame.Block_Name;
  // Both events below are built around the block name, so a game without one is left out, as is a
  // last game that was the first level.
  if (legacy.WasLastGameFirstLevel || block.empty()) return;
  LaunchEvent(Slot(&AnalyticsSettings::AlgLegacy_LevelPlayed), std::nullopt,
              std::to_string(legacy.LegacyUserLevel) + "_" + block);
  // The question is a callable that may be empty. The test keeps it from being called then, and
  // only the good-time event is dropped.
  if (info.GetLastGameGoodTime) {
    // Asked without a table, the question uses the player's current one.
    LaunchEvent(Slot(&AnalyticsSettings::AlgLegacy_DiffGoodTime), std::nullopt,
                block + (info.GetLastGameGoodTime(nullptr) ? "_YES" : "_NO"));
  }
}

void Analytics::LegacyLevelUp(const GEvent_AlgDiffLegacy_UserLevelUp& info) {
  if (!info.ProfileLegacyRef) return;
  const ProfileLegacy& legacy = *info.ProfileLegacyRef;
  // The block name only decides whether the event goes out and is not part of it. The text joins
  // the level and the games played: level 3 after 40 games gives "3_40".
  if (legacy.LastLegacyGame.Block_Name.empty()) return;
  LaunchEvent(Slot(&AnalyticsSettings::AlgLegacy_LevelUp), std::nullopt,
              std::to_string(legacy.LegacyUserLevel) + "_" +
                  std::to_string(legacy.GamesPlayedThroughDiffLegacy));
}

// Milestones of the run and of the profile.

void Analytics::SetAmountOfSessions(const std::shared_ptr<AnalyticsSessionRCSettings>& settings) {
  const auto total = Increment(SESSION_AMOUNT_ANALYTIC_ID);
  // Without the model the start is still counted, so that later milestones stay true.
  if (!total || !settings) return;
  const auto& totals = settings->SessionAmount();
  // Only an exact match is a milestone. With the default list of 3, 5, 7 and 10, the fifth start
  // sends "SESSION_AMOUNT_5" and the sixth sends nothing.
  if (std::ranges::find(totals, *total) != totals.end()) {
    LaunchAnalytic(SESSION_AMOUNT_ANALYTIC_NAME + std::to_string(*total));
  }
}

void Analytics::StartTimer(std::shared_ptr<AnalyticsSessionRCSettings> settings) {
  Start(timer(std::move(settings)));
}

// The settings come by value, so that the coroutine holds its own share of them after StartTimer
// has returned.
engine::Task Analytics::timer(std::shared_ptr<AnalyticsSessionRCSettings> settings) {
  // The call of front() below needs at least one threshold, so an empty list has to end the task
  // here.
  if (!settings || settings->SessionTime().empty()) co_return;
  // In seconds, wide enough for any number of minutes that the configuration may give.
  std::vector<std::int64_t> thresholds;
  // The order of the list is kept, not sorted: 5 and 10 minutes become 300 and 600 seconds.
  for (const int minutes : settings->SessionTime())
    thresholds.push_back(std::int64_t{minutes} * 60);
  std::size_t sent = 0;
  std::int64_t seconds = 0;
  std::int64_t threshold = thresholds.front();
  Trace::Log("Analytics_Timer: TimerStarted");
  // At most one milestone goes out per second, and each waits for the one before it, so the list
  // should ascend. With 10 before 5, the ten-minute event goes out at second 600 and the
  // five-minute one at 601.
  while (sent < thresholds.size()) {
    co_await engine::Seconds(1);
    // This counts finished waits and reads no clock, so play time advances just as engine::Seconds
    // does.
    ++seconds;
    if (seconds >= threshold) {
      FireEvent(threshold);
      // `sent` moves on before the index is used. After the last milestone the old threshold stays
      // and the loop's condition ends the task, so the vector is not read past its end.
      if (++sent < thresholds.size()) threshold = thresholds[sent];
    }
  }
  Trace::Log("Analytics_Timer: TimerStopped");
}

void Analytics::FireEvent(std::int64_t seconds) {
  // Whole division drops a remainder: 300 gives "SESSION_TIME_5", and so would 359. The timer
  // passes the threshold and not the seconds elapsed, so a late milestone still carries its
  // configured minute.
  LaunchAnalytic(SESSION_TIME_ANALYTIC_NAME + std::to_string(seconds / 60));
}

}  // namespace game
