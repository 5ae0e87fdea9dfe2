#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Ads/Core/AdManager_Template.h"

namespace game {

/// The steps of an interstitial check, as flags that a check is given as an int.
struct CheckStepParameters {
  enum : int {
    none = 0,
    /// The change of screen must have a check point that the player's level reaches.
    Point = 1,
    /// The player must not have no-ads.
    NoAds = 2,
    /// Asks the chosen unit to load, and with Show to show.
    Load = 4,
    /// The time since the last interstitial must have passed.
    Time = 8,
    /// Loads, but never shows, when the time has not passed.
    LoadAfterNoTime = 16,
    Show = 32,
  };
};

enum class CheckPointResult { none = 0, Static = 1, Video = 2 };

/// The step that ended a check; none when an interstitial was shown.
enum class CheckFailedEnum {
  none = 0,
  PointFailed = 1,
  NoAdsIsActive = 2,
  LoadStepMissing = 3,
  AdWasNotLoaded = 4,
  TimeHasNotYetPass = 5,
  ShowStepMissing = 6,
  ErrorInstanceNull = 7,
  AdManagerNotInitialized = 8,
};

enum class CheckTimeResult { Shown = 0, NotLoaded = 1, InstanceNull = 4, NotShownAfterLoad = 5 };

/// The game's ad manager: interstitials at changes of screen under the remote pacing, their
/// preload, the reloads of rewarded and app-open ads, and the ad after the splash.
class AdManager final : public AdManager_Template {
 public:
  /// The answer of an interstitial check.
  struct CheckResults {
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

  /// Once, by its module: the pacing clock restarts with every timers reset.
  void SetUp_AdsCheck();
  void UpdateAdDateTime();
  /// Once, by its module: the interstitial preload and the reloads after ads.
  void SetUp_Preload();

  // The ad after the splash.
  void InitializeDynamicAd(std::function<void()> FinalizeInitialization);
  static bool HasInitialDynamicAd();
  /// Calls `After` exactly once: when the ad's flow has ended, or at once without one.
  void ShowInitialDynamicAd(std::function<void()> After);

  bool No_Ads_Profile() const override;
  void InfoToTheUser(const std::string& info) override;
  void SendErrorToUser(Ads_Error_Code code) override;
};

}  // namespace game
