#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "services/Analytics/Analytics_Template.h"

namespace game {

struct AnalyticsSessionRCSettings;
struct GEvent_Ads_AdOnIntCheck;
struct GEvent_AlgDiffLegacy_GameFinished;
struct GEvent_AlgDiffLegacy_GameStarted;
struct GEvent_AlgDiffLegacy_UserLevelUp;
struct GEvent_Game_TimerGameOver;
struct GEvent_Radalink_Sent;
struct GEvent_Rate_Player_Response;
struct GEvent_Roulette_Result;
class LevelSession;
struct RadaLinkData;
namespace Controller {
struct GEvent_Controller_HintTaken;
struct GEvent_Game_Level1Choice;
struct GEvent_Game_Lose_PlayerContinues;
}  // namespace Controller

/// The game's analytics: which of its happenings become which events. It keeps its counters in
/// the profile that the game flow holds.
class Analytics final : public Analytics_Template {
 public:
  static constexpr std::array USER_HINT_LEVELS = {5, 10, 25, 50, 100};
  static constexpr auto USER_HINT_ID = "userHint";
  static constexpr auto SESSION_AMOUNT_ANALYTIC_ID = "SessionAmount";
  static constexpr auto SESSION_AMOUNT_ANALYTIC_NAME = "SESSION_AMOUNT_";
  static constexpr auto SESSION_TIME_ANALYTIC_NAME = "SESSION_TIME_";
  static constexpr auto INTERSTITIAL_ID = "Interstitial";
  static constexpr auto REWARDED_ID = "Rewarded";

  SerializedAmountOfAnalyticDictionary* CountDictionary() override;
  void Initialize(std::shared_ptr<engine::Settings> settings) override;

  // The play-time and app-start milestones.

  /// Counts this start of the app and sends its milestone.
  void SetAmountOfSessions(const std::shared_ptr<AnalyticsSessionRCSettings>& settings);
  /// Sends a play-time milestone at each listed minute of this run.
  engine::Task timer(std::shared_ptr<AnalyticsSessionRCSettings> settings);
  void StartTimer(std::shared_ptr<AnalyticsSessionRCSettings> settings);
  /// "SESSION_TIME_" and the whole minutes in the seconds.
  void FireEvent(std::int64_t seconds);

  void RewardedViewed_listener(const GEvent_PlayerWatchedRewarded& info) override;
  void New_User_Listener(const GEvent_GF_NewUser& info) override;
  void RewardedPaidEvent(Ad_Video_Rewarded& rewarded, const AdInfo& info) override;
  void RewardedCompleted() override;
  void InterstitialPaidEvent(Ad_Video_Interstitial& interstitial, const AdInfo& info) override;
  void BannerPaidEvent(Ad_Banner& banner, const AdInfo& info) override;
  void Share_Listener(const GEvent_Share& info) override;
  void Notifications_Listener(const GEVent_Not_NotificationClicked& info) override;
  void DailyGift_Listener(const GEvent_Day_DailyGiftRecieved& info) override;
  void PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& info) override;
  void PlayerFinishesSession_Listener(const GEvent_GF_OnBeforeFinishSession& info) override;

 protected:
  void OnDisabled() override;

 private:
  void LosePlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&) {}
  void HintTaken(const Controller::GEvent_Controller_HintTaken& info);
  void TimerGameOver(const GEvent_Game_TimerGameOver&) {}
  void InterstitialCheck(const GEvent_Ads_AdOnIntCheck& info);
  void Level1Choice(const Controller::GEvent_Game_Level1Choice& info);
  void RadaLinkReceived(const RadaLinkData&);
  void RadaLinkSent(const GEvent_Radalink_Sent&);
  void RateResponse(const GEvent_Rate_Player_Response& info);
  void RouletteResult(const GEvent_Roulette_Result& info);
  void LegacyGameFinished(const GEvent_AlgDiffLegacy_GameFinished& info);
  void LegacyGameStarted(const GEvent_AlgDiffLegacy_GameStarted&) {}
  void LegacyLevelUp(const GEvent_AlgDiffLegacy_UserLevelUp& info);

  /// A finished game of a type other than the normal one: its count of games played, whether it
  /// earned a bonus, and the win.
  void ReportFinished(SingleAnalyticConfig_SpecialCount AnalyticsSettings::*engage,
                      std::optional<int> played, const std::shared_ptr<LevelSession>& session,
                      SingleAnalyticConfig AnalyticsSettings::*withBonus, bool bonus,
                      SingleAnalyticConfig AnalyticsSettings::*win);
  /// Adds one to a counter and answers the new total; null without counters.
  std::optional<int> Increment(const std::string& key);
  /// Counts a hint of any game type, and sends the hint milestones.
  void CountHint();
  /// A slot of the settings; null without them.
  template <class Config>
  Config* Slot(Config AnalyticsSettings::*slot) const {
    return Settings() ? &(Settings()->*slot) : nullptr;
  }

  bool gameListening_ = false;
};

}  // namespace game
