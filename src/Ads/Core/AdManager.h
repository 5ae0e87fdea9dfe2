#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/InterstitialCheckTypes.h"
#include "core/Time/DateTime.h"
#include "engine/tasks/Task.h"

namespace game {
struct GEvent_GF_InitialAd;
}

namespace game {

/// The game's ad manager: interstitials at changes of screen under the remote pacing, their
/// preload, the reloads of rewarded and app-open ads, and the ad after the splash.
class AdManager final : public AdManager_Template {
 public:
  /// The answer of an interstitial check.
  struct CheckResults {
    CheckResults() = default;
    CheckResults(bool check, bool shown, bool isVideo,
                 std::shared_ptr<Ad_Video_Interstitial> videoInstance, int checks,
                 CheckFailedEnum stepFailed)
        : Check(check),
          Shown(shown),
          IsVideo(isVideo),
          VideoInstance(std::move(videoInstance)),
          Checks(checks),
          StepFailed(stepFailed) {}
    /// A check that ended before it chose a unit.
    CheckResults(int checks, CheckFailedEnum stepFailed) : Checks(checks), StepFailed(stepFailed) {}

    /// The point, no-ads and time steps that ran were passed.
    bool Check = false;
    /// An interstitial was asked to show.
    bool Shown = false;
    bool IsVideo = false;
    std::shared_ptr<Ad_Video_Interstitial> VideoInstance;
    int Checks = CheckStepParameters::none;
    CheckFailedEnum StepFailed = CheckFailedEnum::none;
  };

  static constexpr auto INTS_CHECKS_GAMEPLAY = "GAMEPLAY";
  static constexpr auto INTS_CHECKS_HINT = "HINT";
  static constexpr auto INTS_CHECKS_HOME = "HOME";
  static constexpr auto INTS_CHECKS_SETTINGS = "SETTINGS";
  static constexpr auto INTS_CHECKS_CALENDAR = "CALENDAR";
  static constexpr auto INTS_CHECKS_STATISTICS = "STATISTICS";
  static constexpr auto INTS_CHECKS_SENDGAME = "SENDGAME";
  static constexpr auto INTS_CHECKS_TOURNAMENTS = "TOURNAMENTS";
  static constexpr auto INTS_CHECKS_CAMINO = "CAMINO";
  static constexpr auto INTS_CHECKS_PAUSE = "PAUSE";
  static constexpr auto INTS_CHECKS_QUESTS = "QUESTS";
  static constexpr auto INTS_CHECKS_BADGES = "BADGES";
  static constexpr auto INTS_CHECKS_SPLASH = "SPLASH";
  static constexpr auto INTS_CHECKS_ALL_SUFFIX = "ALL";
  static constexpr auto STATIC_INTERSTITIAL_adsCheck = "StaticInterstitial";
  static constexpr auto VIDEO_INTERSTITIAL_adsCheck = "Video";
  static constexpr auto INIT_INTERSTITIAL_UNIT_ID = "InitialInterstitial";
  static constexpr auto INIT_APPOPEN_UNIT_ID = "InitialAppOpen";
  static constexpr int DefaultAdCheck = 63;
  static constexpr int DontShowAdCheck = 31;

  /// The check point that the player is on, and the one before it.
  static inline std::string CURRENT_SCENE = "SPLASH";
  static inline std::string LAST_SCENE = "SPLASH";
  /// No interstitial passes the time step until this moment of the device's clock. Earliest until
  /// SetUp_AdsCheck, so that the step passes.
  static inline DateTime InterstitialTime;

  // The preload: a pass at most every Preload_Interstitial_Frecuency seconds, from
  // Preload_Interstitial_Margin seconds before the gap between interstitials ends.
  static inline DateTime InterstitialTime_preload;
  static inline int Preload_Interstitial_Frecuency = 6;
  static inline int Preload_Interstitial_Margin = 20;
  /// The rewarded and app-open units that are kept loaded.
  static inline std::vector<std::string> PRELOAD_REWARDED_ALIAS{"default"};
  static inline std::vector<std::string> PRELOAD_APP_OPEN_ALIAS{"InitialAppOpen"};
  static constexpr auto STATIC_INTERSTITIAL_preload = "StaticInterstitial";
  static constexpr auto VIDEO_INTERSTITIAL_preload = "Video";
  /// What is kept loaded ahead of time. The initial ad's interstitial is left to its own flow.
  static constexpr bool PRELOAD_INTERSTITIAL = true;
  static constexpr bool PRELOAD_REWARDED = true;
  static constexpr bool PRELOAD_APP_OPEN = true;
  static constexpr bool PRELOAD_INIT_INTERSTITIAL = false;
  DateTime Preload_LastPreloadCheck;

  // Interstitial checks. Each fires GEvent_Ads_AdOnIntCheck once.
  static CheckResults AdCheck_SetScene(const std::string& newScene, int Checks);
  static CheckResults AdCheck_SetScene(const std::string& newScene, bool showAfterLoad);
  static CheckResults AdCheck_SetToLastScene(int Checks);
  /// Leaves the scene pair as it is.
  static CheckResults AdCheck_PreCheck(const std::string& newScene, int Checks);
  static CheckResults AdCheck_ReCheck(int Checks);
  static CheckResults AdCheck_CustomCheck(const std::string& lastScene, const std::string& newScene,
                                          int Checks);
  static void AdCheck_ForceLastScene(const std::string& scene);
  static bool IsInterstitialCheckKey(const std::string& key);
  /// The minimum level and the video level of a check key; -1 for none.
  static std::pair<int, int> GetInterstitialCheckMin(const std::string& key);
  static std::shared_ptr<Ad_Video_Interstitial> decideInterstitialInstance(bool isVideo);
  /// Asks the static or the video unit to load, and to show when it is ready and may.
  static CheckTimeResult LaunchInterstitial(bool isVideo, bool ShowAfterLoad);
  static std::string CheckTimeToString(CheckTimeResult result) {
    return game::CheckTimeToString(result);
  }
  /// The player's level count, as pacing reads it.
  static int ProgressionLevel();
  static int PreloadFromLevelID() { return ProgressionLevel(); }
  /// The seconds between interstitials, of PROGRESSION.
  static int TIME_WITHOUT_AD();
  static int Preload_Time_Without_Ad() { return TIME_WITHOUT_AD(); }

  /// Once, by its module: the pacing clock restarts with every timers reset.
  void SetUp_AdsCheck();
  /// Restarts the pacing clock.
  void UpdateAdDateTime();

  /// Once, by its module: once the remote values have come, the preload on the time system's tick
  /// and the reloads of rewarded and app-open units after their ads.
  void SetUp_Preload();
  void PreloadUpdate(DateTime now);
  /// Loads the interstitials that the player's level may need soon and that are not ready.
  void DoPreload_Interstitial(DateTime now);
  /// Restarts the preload clock.
  void UpdatePreadAdDateTime();
  static std::pair<bool, bool> HasToPreloadInt(int level);
  static std::shared_ptr<Ad_Video_Interstitial> decideInterstitialInstance_preload(bool isVideo);
  /// Queue the load of a unit that is kept loaded; others are left alone.
  void PreloadRewardeds(engine::Handle<Ad_Video_Rewarded> instance);
  void LoadAppOpen(engine::Handle<Ad_Video_AppOpen> instance);
  /// Seconds before a unit that failed is asked again: few early in the run, more later.
  float preloadTime() const;

  // The ad after the splash: at most one a run, for a returning player from a level on.
  static bool DYNAMIC_AD_IS_APPOPEN();
  /// In whole seconds; 0 or less waits without a limit.
  static int DYNAMIC_AD_TIMEOUT();
  static int THRLVL_INITIAL_DYNAMIC_AD();
  /// No consent pop-up has closed in this run, and the ad service has started.
  static bool ShowInitDynamicAd();
  void InitializeDynamicAd(std::function<void()> FinalizeInitialization);
  static bool HasInitialDynamicAd();
  /// Calls `After` exactly once: when the ad's flow has ended, or at once without one.
  void ShowInitialDynamicAd(std::function<void()> After);
  void LoadDynamicAd();
  void ShowAfterSplash(const GEvent_GF_InitialAd& info);
  /// Calls `After` exactly once, at once when the configured unit does not exist.
  void WaitForDynamicAd(float timeout, std::function<void()> After);
  /// Shows the unit, loading it first if need be, and ends when its ad has closed or failed or
  /// `timeout` seconds of frames have passed; then runs `After`. A null unit ends it at once.
  engine::Task _waitForInitialInterstitial(float timeout,
                                           std::shared_ptr<Ad_Video_Interstitial> initInt,
                                           std::function<void()> After);
  engine::Task _waitForAppOpen(float timeout, std::shared_ptr<Ad_Video_AppOpen> initAppOpen,
                               std::function<void()> After);

  bool No_Ads_Profile() const override;
  void InfoToTheUser(const std::string& info) override;
  void SendErrorToUser(Ads_Error_Code code) override;

 protected:
  void OnDestroyed() override;

 private:
  static CheckResults check(const std::string& key, const std::string& lastScene,
                            const std::string& newScene, int Checks);
  static CheckPointResult checkAdPoint(const std::string& key, const std::string& lastScene,
                                       const std::string& newScene);
  static void RestartPacingClock();
  /// Until the remote values have come, and a frame more.
  static engine::Task _waitForRC(std::function<void()> act);
  void PreloadSetUp();

  void rewardedClosed_listener(Ad_Video_Rewarded& unit, const AdInfo& info);
  void rewardedFailedLoad_listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error);
  void rewardedFailedShow_listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error,
                                   const AdInfo& info);
  void appOpenClosed_listener(Ad_Video_AppOpen& unit, const AdInfo& info);
  void appOpenFailedToLoad_listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error);
  void appOpenFailedtoShow_listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error,
                                    const AdInfo& info);

  template <class Unit>
  engine::Task waitForInitialAd(float timeout, std::shared_ptr<Unit> unit,
                                std::function<void()> After);
};

}  // namespace game
