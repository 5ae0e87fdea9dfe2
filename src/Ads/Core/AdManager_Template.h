#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/Core/AdSettings.h"
#include "Ads/Core/Ad_Banner.h"
#include "Ads/Core/Ad_Video_AppOpen.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "core/Modules/ZelkorInitializer.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game {

class AdManager;
class AdModulesSettings;

enum class Ads_Error_Code { NoInternet = 0 };

/// The framework half of the ad manager, and the one way into the ad system: its start, the units
/// of each format by alias, the events that relay every unit of a format, the banner, and the queue
/// that brings the ad service's answers to the main thread. There is one per process.
///
/// Until the ad service has started there are no units: every facade then answers as for a
/// missing unit.
class AdManager_Template : public engine::Component {
 public:
  static constexpr auto prefsPathFromResources = "AdSettings";
  /// The ad service has started. Never reset.
  static inline bool Initialized = false;
  static constexpr bool USE_AMAZON = true;
  /// A full-screen ad is on screen: a loss of focus meanwhile is no pause.
  static inline bool MinimizedForAd = false;

  /// The manager, found in the loaded scenes on first use; null if there is none.
  static AdManager* instance();
  static AdManager* i() { return instance(); }

  /// The player has ads switched off; false without a manager.
  static bool NoAds();
  static bool GetNoAds() { return NoAds(); }
  static void SendInfoToUser(const std::string& info);
  static void SendErrortoUser(Ads_Error_Code error);
  /// Restarts the interstitial clocks.
  static void FireTimersReset();
  static inline engine::Signal<> AdTimersShouldReset;
  /// The app has come back from a pause.
  static inline engine::Signal<> OnAppUnpaused;

  /// From any thread: runs the action on the main thread at the manager's next frame, in order.
  void Enqueue(std::function<void()> action);
  /// The same for a task, which starts on the manager then.
  void Enqueue(std::function<engine::Task()> task);

  /// Once both settings have arrived: starts the ad service, then the ad modules; `callback`
  /// reports the module ready.
  void Initialize(std::shared_ptr<engine::Settings> settings,
                  std::shared_ptr<engine::Settings> modules, std::function<void()> callback,
                  std::function<void(std::string, ZelkorInitParameters::SettingsCallback)> loader);

  // Hooks for the game's manager.
  virtual bool No_Ads_Profile() const = 0;
  virtual void InfoToTheUser(const std::string& info) = 0;
  virtual void SendErrorToUser(Ads_Error_Code code) = 0;
  /// Right after the ad service has started.
  virtual void SetRequestConfiguration() {}
  /// Starts the header-bidding service with the player's consent.
  virtual void AmazonSetUp();

  // The format registries. The format modules set each up once.
  void SetUp_AppOpen(std::shared_ptr<AdSettings_AppOpen> settings);
  void SetUp_Banner(std::shared_ptr<AdSettings_Banner> settings);
  void SetUp_Interstitials(std::shared_ptr<AdSettings_Interstitial> settings);
  void SetUp_Rewardeds(std::shared_ptr<AdSettings_Rewarded> settings);
  /// Null, with an error, for an alias without a unit.
  static std::shared_ptr<Ad_Video_AppOpen> GetAppOpen(const std::string& alias);
  static std::shared_ptr<Ad_Banner> GetBanner(const std::string& alias);
  static std::shared_ptr<Ad_Video_Interstitial> GetInterstitial(const std::string& alias);
  static std::shared_ptr<Ad_Video_Rewarded> GetRewarded(const std::string& alias);
  static std::shared_ptr<Ad_Video_Rewarded> GetDefaultRewarded();
  /// Puts a unit in the rewarded registry under the alias, as the format's set-up does, but
  /// neither relays its events nor hands it to the analytics: its owner hears it directly.
  static void RegisterRewarded(const std::string& alias, std::shared_ptr<Ad_Video_Rewarded> unit);

  // Facades on each format's default unit.
  static LoadAdResponse AppOpen_LoadAd(bool PlayAfterLoad);
  static bool AppOpen_isLoaded();
  static void AppOpen_Show();
  static LoadAdResponse Interstitial_LoadAd(bool PlayAfterLoad);
  static bool Interstitial_isLoaded();
  static void Interstitial_Show();
  static LoadAdResponse Rewarded_LoadAd(bool PlayAfterLoad);
  static bool Rewarded_isLoaded();
  static void Rewarded_Show();

  // The banner: not on the menu or loading scenes unless forced, and not before the level of
  // PROGRESSION's THRLVL_BANNER.
  static void Banner_Show(bool force = false);
  static void Banner_Hide();
  static bool Banner_Shown();
  /// In screen pixels; 90 without a banner.
  static float Banner_Height();
  static float Banner_Width();
  static LoadAdResponse Banner_LoadAd(bool ShowAfterLoad);
  static bool Banner_isLoaded();

  // Each relays every unit of its format.
  static inline engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenClosed;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenLoaded;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&> OnAppOpenFailToLoad;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&, const AdInfo&>
      OnAppOpenFailedToShow;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenOpening;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenPaidEvent;
  static inline engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenRecordImpression;

  static inline engine::Signal<Ad_Banner&, const AdInfo&> OnBannerCollapsed;
  static inline engine::Signal<Ad_Banner&, const AdErrorInfo&> OnBannerFailedToLoad;
  static inline engine::Signal<Ad_Banner&, const AdInfo&> OnBannerPaidEvent;
  static inline engine::Signal<Ad_Banner&, const AdInfo&> OnBannerClickedEvent;
  static inline engine::Signal<Ad_Banner&, const AdInfo&> OnBannerLoaded;
  static inline engine::Signal<Ad_Banner&, const AdInfo&> OnBannerOpening;
  static inline engine::Signal<Ad_Banner&> OnBannerHideCalled;
  static inline engine::Signal<Ad_Banner&> OnBannerShowCalled;

  static inline engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialClosed;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&>
      OnInterstitialFailedToLoad;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&, const AdInfo&>
      OnInterstitialFailedToShow;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialPaidEvent;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialLoaded;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialOpening;
  static inline engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialClicked;

  static inline engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedLoaded;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedClosed;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&> OnRewardedFailedToLoad;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&, const AdInfo&>
      OnRewardedFailedToShow;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedOpening;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdReward&, const AdInfo&>
      OnRewardedUserEarnedReward;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedPaidEvent;
  static inline engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedAdDidRecordImpression;
  static inline engine::Signal<Ad_Video_Rewarded&> OnRewardedStartedLoading;
  static inline engine::Signal<Ad_Video_Rewarded&> OnRewardedStoppedLoading;

 protected:
  using SettingsLoader = std::function<void(std::string, ZelkorInitParameters::SettingsCallback)>;

  /// Waits the seconds of game time, then runs the action.
  engine::Task waitFor(float seconds, std::function<void()> act);

  /// The first manager stays for the whole run; a later one takes its object away with it.
  void OnCreated() override;
  /// Runs what the queue holds.
  void OnUpdate() override;
  void OnPauseChanged(bool paused) override;

  // How the format set-ups make their units; null makes those of the format's own class. A test
  // puts units of its own in.
  static inline std::function<std::shared_ptr<Ad_Video_AppOpen>()> NewAppOpen;
  static inline std::function<std::shared_ptr<Ad_Banner>()> NewBanner;
  static inline std::function<std::shared_ptr<Ad_Video_Interstitial>()> NewInterstitial;
  static inline std::function<std::shared_ptr<Ad_Video_Rewarded>()> NewRewarded;

 private:
  template <class Unit>
  using Registry = std::optional<std::map<std::string, std::shared_ptr<Unit>>>;

  // The start, step by step.
  void AfterGetingID(std::vector<std::string> ids);
  void ContinueInitialization(std::vector<std::string> ids);
  engine::Task OfflineInitialization(std::vector<std::string> ids);
  /// Starts the modules, on the main thread, once the ad service says it has started.
  void ListenToSdkInitialized();
  void InitializeSDK(std::vector<std::string> ids);
  void InitializeModules(std::function<void()> callback);

  /// Makes, registers and relays a unit for each entry of the list, in order; the first is the
  /// format's default unit.
  template <class Unit, class Settings, class Config>
  void SetUpFormat(std::shared_ptr<Settings> settings, std::vector<Config> Settings::*configs,
                   Ad_Type type, const std::function<std::shared_ptr<Unit>()>& make,
                   Registry<Unit>& registry, std::shared_ptr<Unit>& defaultUnit);
  /// Puts a unit under its alias, the first of its format as the default; false, with an error,
  /// if the alias is taken already.
  template <class Unit>
  static bool Register(Registry<Unit>& registry, std::shared_ptr<Unit>& defaultUnit,
                       const std::string& alias, std::shared_ptr<Unit> unit);

  std::shared_ptr<engine::Settings> Ad_Settings_Object;
  std::shared_ptr<engine::Settings> Ad_Modules_Object;
  std::shared_ptr<AdSettings> adSettings;
  std::shared_ptr<AdModulesSettings> adModuleSettings;
  /// Reports the module ready; runs once.
  std::function<void()> finishInitCallback;
  SettingsLoader ScriptableObjectLoaderHelper;

  static inline engine::Handle<AdManager_Template> _instance;

  static inline Registry<Ad_Video_AppOpen> dic_appOpen;
  static inline Registry<Ad_Banner> dic_banner;
  static inline Registry<Ad_Video_Interstitial> dic_interstitial;
  static inline Registry<Ad_Video_Rewarded> dic_rewarded;
  static inline std::shared_ptr<Ad_Video_AppOpen> default_AppOpen;
  static inline std::shared_ptr<Ad_Banner> default_banner;
  static inline std::shared_ptr<Ad_Video_Interstitial> default_interstitial;
  static inline std::shared_ptr<Ad_Video_Rewarded> default_rewarded;
};

}  // namespace game
