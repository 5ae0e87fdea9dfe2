#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/Core/Ad_Video.h"
#include "core/Singleton.h"
#include "engine/base/Signal.h"
#include "platform/AnalyticsClient.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/Analytics/SerializedAmountOfAnalyticDictionary.h"

namespace engine {
class Settings;
}

namespace game {

class Ad_Banner;
class Ad_Video_AppOpen;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
struct GEvent_Day_DailyGiftRecieved;
struct GEvent_GF_NewUser;
struct GEvent_GF_OnBeforeFinishSession;
struct GEvent_GF_PlayerGoesIntoNewSession;
struct GEvent_GF_SceneChange;
struct GEvent_PlayerWatchedRewarded;
struct GEvent_RewardedOptionGaveToPlayer;
struct GEvent_Share;
struct GEVent_Not_NotificationClicked;

/// One typed parameter of an analytics event.
using AnalyticsParameter = platform::AnalyticsClient::Parameter;
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Turns the game's happenings into analytics events. Most names come from the records of
/// AnalyticsSettings; each says whether its event is sent, its text, and whether a number and the
/// language code go into the name, in which order. Events wait in the service gate until it is
/// valid; screen views and ad revenue are sent at once.
///
/// The instance lives on the module loader's object once the module "Analytics" has started.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
 public:
  /// Called after each configured event with its name and record, and after each custom event
  /// with its name and null.
  static inline engine::Signal<const std::string&, const SingleAnalyticConfig*> OnEventLaunched;

  /// The per-player counters; null while there are none.
  virtual SerializedAmountOfAnalyticDictionary* CountDictionary() = 0;

  /// Takes the settings and starts listening. Without them (or with settings of another kind) it
  /// logs an error and listens to nothing.
  virtual void Initialize(std::shared_ptr<engine::Settings> settings);
  /// Null until Initialize found them.
  AnalyticsSettings* Settings() const { return settings_.get(); }

  // Sending.

  /// Sends the event `s` through the service gate, with the one parameter when given. An event
  /// without a name is not sent, by this or any other form.
  void LaunchAnalytic(std::string s, std::optional<AnalyticsParameter> parameter1 = {});
  /// Sends the event `s` without parameters through the gate; needs no instance.
  static void LaunchCustomEvent(std::string s);

  /// Sends a record's event unless its `Use` is off; nothing for a missing record.
  void LaunchEvent(SingleAnalyticConfig* config, std::optional<int> amount = {},
                   const std::string& extraText = "", const AnalyticsParameters& other = {});
  /// Sends only when `amount` passes the record's count filter.
  void LaunchEvent(SingleAnalyticConfig_SpecialCount* config, int amount,
                   const std::string& extraText = "", const AnalyticsParameters& other = {});
  /// Counts under the record's `UniqueID`: by one when there is no amount or `UseCounter` is set,
  /// otherwise to `amount`; sends every `GroupSize`-th count.
  void LaunchEvent(SingleAnalyticConfig_x* config, std::optional<int> amount, bool UseCounter,
                   const std::string& extraText = "", const AnalyticsParameters& other = {});
  /// Puts the group that `amountToGroupBy` falls in into the name.
  void LaunchEvent(SingleAnaltticConfig_SpecialGrouping* config, std::optional<int> amount,
                   std::optional<int> amountToGroupBy, bool swapSpecialGrouping,
                   const AnalyticsParameters& other = {});
  /// Composes one event of the record and sends it.
  void LaunchEvent_(SingleAnalyticConfig& config, bool localize, std::optional<int> amount,
                    const std::string& SpecialGrouping, bool swapSpecialGrouping,
                    const std::string& ExtraText, const AnalyticsParameters& otherParameters);

  // Ad units, handed over by the ad manager as it makes them.
  static void RegisterMediationAd_Interstitial(std::shared_ptr<Ad_Video_Interstitial> unit);
  static void RegisterMediationAd_Rewarded(std::shared_ptr<Ad_Video_Rewarded> unit);
  static void RegisterMediationAd_AppOpen(std::shared_ptr<Ad_Video_AppOpen> unit);
  static void RegisterMediationAd_Banner(std::shared_ptr<Ad_Banner> unit);
  /// Stops listening to every unit and forgets them.
  static void UnRegisterFromAds();

  /// "ad_impression" with the ad's revenue, at once; nothing without the ad's information.
  void AdImpresion(const Ad_Video& ad, const AdInfo* adInfo);
  /// "MaxError_" with the unit's type and alias and the error's name.
  void LaunchMaxErrorAnalytic(const Ad_Video& instance, int errorCode);
  /// The ad service's name for an error code; the number for one without a name.
  static std::string ErrorCodeName(int errorCode);

  /// A screen view, at once: a game scene is named with the language and the level.
  virtual void SetScene(const std::string& SceneName, const std::string& ClassName);
  virtual void SetScene_ID(const std::string& SceneName, int level_id,
                           const std::string& ClassName);
  void SetCurrentScene(const std::string& screenName, const std::string& className);

  /// The first short code of the selected language, such as "EN".
  static std::string lang();

  // The listener hooks. Empty unless said.
  virtual void RewardedTotal_listener(const GEvent_RewardedOptionGaveToPlayer&) {}
  virtual void RewardedViewed_listener(const GEvent_PlayerWatchedRewarded&) {}
  virtual void New_User_Listener(const GEvent_GF_NewUser&) {}
  virtual void AppOpenClosed(Ad_Video_AppOpen&, const AdInfo&) {}
  virtual void AppOpenPaidEvent(Ad_Video_AppOpen&, const AdInfo&) {}
  virtual void RewardedPaidEvent(Ad_Video_Rewarded&, const AdInfo&) {}
  virtual void RewardedCompleted() {}
  virtual void InterstitialPaidEvent(Ad_Video_Interstitial&, const AdInfo&) {}
  virtual void InterstitialOpening() {}
  virtual void BannerPaidEvent(Ad_Banner&, const AdInfo&) {}
  virtual void Share_Listener(const GEvent_Share&) {}
  virtual void Notifications_Listener(const GEVent_Not_NotificationClicked&) {}
  virtual void DailyGift_Listener(const GEvent_Day_DailyGiftRecieved&) {}
  virtual void PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession&) {}
  /// Reports the scene as a screen of the class "GameFlow".
  virtual void SceneChanged_Listener(const GEvent_GF_SceneChange& info);
  virtual void PlayerFinishesSession_Listener(const GEvent_GF_OnBeforeFinishSession&) {}

 protected:
  void OnDisabled() override;

  /// Hands the event to the analytics service through the gate, then tells the hook.
  void Send(const std::string& name, const AnalyticsParameters& parameters,
            const SingleAnalyticConfig* config);
  /// Hands the event to the analytics service once the gate allows it.
  static void ThroughTheGate(std::string name, AnalyticsParameters parameters);

  static inline std::vector<std::shared_ptr<Ad_Video_Interstitial>> mediationInterstitials;
  static inline std::vector<std::shared_ptr<Ad_Video_Rewarded>> mediationRewardeds;
  static inline std::vector<std::shared_ptr<Ad_Video_AppOpen>> mediationAppOpens;
  static inline std::vector<std::shared_ptr<Ad_Banner>> mediationBanners;

 private:
  void LaunchEvent_New(SingleAnalyticConfig& config, bool localize, std::optional<int> amount,
                       const std::string& SpecialGrouping, const std::string& ExtraText,
                       const AnalyticsParameters& otherParameters);
  void LaunchEvent_Legacy(SingleAnalyticConfig& config, bool localize, std::optional<int> amount,
                          const std::string& SpecialGrouping, bool swapSpecialGrouping,
                          const std::string& ExtraText, const AnalyticsParameters& otherParameters);
  /// Sends the record's event once or twice, as its `Localize` says.
  template <class Launch>
  static void ByLocalization(const SingleAnalyticConfig& config, Launch launch);

  // What the ad units raise, handed to the instance when there is one.
  static void InterstitialOpening_Listener(Ad_Video_Interstitial&, const AdInfo&);
  static void InterstitialPaidEvent_Listener(Ad_Video_Interstitial& unit, const AdInfo& info);
  static void RewardedCompleted_Listener(Ad_Video_Rewarded&, const AdReward&, const AdInfo&);
  static void RewardedPaidEvent_Listener(Ad_Video_Rewarded& unit, const AdInfo& info);
  static void BannerPaidEvent_Listener(Ad_Banner& unit, const AdInfo& info);
  static void AppOpenLeavingApp_Listener(Ad_Video_AppOpen& unit, const AdInfo& info);
  static void AppOpenClosed_Listener(Ad_Video_AppOpen& unit, const AdInfo& info);

  // The ad manager's failures.
  void IntFailedLoad_Listener(Ad_Video_Interstitial& unit, const AdErrorInfo& error);
  void IntFailedShow_Listener(Ad_Video_Interstitial& unit, const AdErrorInfo& error, const AdInfo&);
  void AOFailedLoad_Listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error);
  void AOFailedShow_Listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error, const AdInfo&);
  void BannerFailedLoad_Listener(Ad_Banner& unit, const AdErrorInfo& error);
  void RewardedFailedLoad_Listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error);
  void RewardedFailedShow_Listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error,
                                   const AdInfo&);

  std::shared_ptr<AnalyticsSettings> settings_;
  /// As it was loaded.
  std::shared_ptr<engine::Settings> settingsObject_;
  bool listening_ = false;
};

}  // namespace game
