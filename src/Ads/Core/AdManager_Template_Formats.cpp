// The ad manager's units by format: their set-up, their lookup, the relays of their events and the
// facades on each format's default unit.
#include "Ads/Core/AdManager.h"
#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Trace.h"
#include "services/Analytics/Analytics_Template.h"

namespace game {
namespace {

/// Raises `to` whenever `from` is raised, with the same arguments, after `before`.
template <class... Args, class Before>
void Forward(engine::Signal<Args...>& from, engine::Signal<Args...>& to, Before before) {
  // `to` is held by reference for as long as the subscription lasts, so it must outlive the unit's
  // signal. The relays below pass static signals of AdManager_Template, which do.
  from.AddUnowned([&to, before](Args... args) {
    // The arguments are passed as lvalues rather than moved, since `to` needs them again. With
    // `before` done first, a listener of `to` finds the state settled: on OnInterstitialClosed,
    // MinimizedForAd has already been set to false.
    before(args...);
    to.Emit(args...);
  });
}

template <class... Args>
void Forward(engine::Signal<Args...>& from, engine::Signal<Args...>& to) {
  // The generic lambda takes any argument list, so one empty step fits signals of one, two or
  // three arguments. Passing it as a third argument selects the overload above.
  Forward(from, to, [](const auto&...) {});
}

/// A full-screen ad has gone: a loss of focus is a pause again, and the loading screen need not
/// wait.
void FullScreenAdGone() {
  // Both flags are static and shared by the full-screen formats, so whichever unit's ad ends
  // clears them for all.
  AdManager_Template::MinimizedForAd = false;
  LoadingScreenManager::WaitInterstitial = false;
}

using M = AdManager_Template;

// Each in the order in which a unit's events are relayed.

void Relay(Ad_Video_AppOpen& unit) {
  // Closing clears the flags and restarts the interstitial clocks. The failed show further down
  // clears the flags too, but leaves the clocks as they are.
  Forward(unit.OnAppOpenClosed, M::OnAppOpenClosed, [](const auto&...) {
    FullScreenAdGone();
    M::FireTimersReset();
  });
  Forward(unit.OnAppOpenLoaded, M::OnAppOpenLoaded);
  Forward(unit.OnAppOpenFailedToLoad, M::OnAppOpenFailToLoad);
  Forward(unit.OnAppOpenFailedToOpen, M::OnAppOpenFailedToShow,
          [](const auto&...) { FullScreenAdGone(); });
  Forward(unit.OnAppOpenOpening, M::OnAppOpenOpening);
  Forward(unit.OnAppOpenPaidEvent, M::OnAppOpenPaidEvent);
  Forward(unit.OnAppOpenClickedEvent, M::OnAppOpenRecordImpression);
}

// No relay here has a `before` step, so banner events touch neither the full-screen flags nor the
// interstitial clocks. The last two signals carry the unit alone.
void Relay(Ad_Banner& unit) {
  Forward(unit.OnBannerCollapse, M::OnBannerCollapsed);
  Forward(unit.OnBannerFailedToLoaded, M::OnBannerFailedToLoad);
  Forward(unit.OnBannerPaidEvent, M::OnBannerPaidEvent);
  Forward(unit.OnBannerClickedEvent, M::OnBannerClickedEvent);
  Forward(unit.OnBannerLoaded, M::OnBannerLoaded);
  Forward(unit.OnBannerExpanded, M::OnBannerOpening);
  Forward(unit.OnBannerHideCalled, M::OnBannerHideCalled);
  Forward(unit.OnBannerShowCalled, M::OnBannerShowCalled);
}

void Relay(Ad_Video_Interstitial& unit) {
  // Clears the same two flags as FullScreenAdGone, with a trace naming the alias in between, then
  // restarts the clocks, all before the listeners of the format's signal are told.
  Forward(unit.OnInterstitialClosed, M::OnInterstitialClosed,
          [](Ad_Video_Interstitial& closed, const AdInfo&) {
            M::MinimizedForAd = false;
            Trace::Log("Ads: Int " + closed.Alias() + " wait Interstitial false!");
            LoadingScreenManager::WaitInterstitial = false;
            M::FireTimersReset();
          });
  Forward(unit.OnInterstitialFailedToLoad, M::OnInterstitialFailedToLoad);
  Forward(unit.OnInterstitialFailedToShow, M::OnInterstitialFailedToShow,
          [](const auto&...) { FullScreenAdGone(); });
  Forward(unit.OnInterstitialPaidEvent, M::OnInterstitialPaidEvent);
  Forward(unit.OnInterstitialLoaded, M::OnInterstitialLoaded);
  Forward(unit.OnInterstitialOpening, M::OnInterstitialOpening);
  Forward(unit.OnInterstitialClickedEvent, M::OnInterstitialClicked);
}

void Relay(Ad_Video_Rewarded& unit) {
  Forward(unit.OnRewardedLoaded, M::OnRewardedLoaded);
  // A rewarded ad does not restart the interstitial clocks by closing; its reward does.
  Forward(unit.OnRewardedClosed, M::OnRewardedClosed, [](const auto&...) { FullScreenAdGone(); });
  Forward(unit.OnRewardedFailedToLoad, M::OnRewardedFailedToLoad);
  Forward(unit.OnRewardedFailedToShow, M::OnRewardedFailedToShow,
          [](const auto&...) { FullScreenAdGone(); });
  Forward(unit.OnRewardedOpening, M::OnRewardedOpening);
  // Independent of the close relay above: that one clears the flags, this one restarts the clocks,
  // so the two events may come in either order.
  Forward(unit.OnRewardedUserEarnedReward, M::OnRewardedUserEarnedReward,
          [](const auto&...) { M::FireTimersReset(); });
  Forward(unit.OnRewardedPaidEvent, M::OnRewardedPaidEvent);
  Forward(unit.OnRewardedAdRevenuePaidEvent, M::OnRewardedAdDidRecordImpression);
  Forward(unit.OnRewardedStartedLoading, M::OnRewardedStartedLoading);
  Forward(unit.OnRewardedStoppedLoading, M::OnRewardedStoppedLoading);
}

// One name overloaded by unit type lets the SetUpFormat template hand over a unit of any format. A
// further format would need an overload here and a Relay of its own.
void RegisterWithAnalytics(std::shared_ptr<Ad_Video_AppOpen> unit) {
  Analytics_Template::RegisterMediationAd_AppOpen(std::move(unit));
}
void RegisterWithAnalytics(std::shared_ptr<Ad_Banner> unit) {
  Analytics_Template::RegisterMediationAd_Banner(std::move(unit));
}
void RegisterWithAnalytics(std::shared_ptr<Ad_Video_Interstitial> unit) {
  Analytics_Template::RegisterMediationAd_Interstitial(std::move(unit));
}
void RegisterWithAnalytics(std::shared_ptr<Ad_Video_Rewarded> unit) {
  Analytics_Template::RegisterMediationAd_Rewarded(std::move(unit));
}

// Shared by SetUpFormat, which finds a repeat before the unit is made, and Register, which finds
// one for a unit made elsewhere.
void ReportRepeatedAlias(const std::string& alias) {
  Trace::LogError("Ads: ERROR Alias " + alias + " is repeated; only its first unit is used");
}

/// The unit of the alias; null, with the error that names what is missing, if there is none.
template <class Unit>
std::shared_ptr<Unit> Lookup(
    const std::optional<std::map<std::string, std::shared_ptr<Unit>>>& registry,
    const std::string& alias, const std::string& noRegistry, const std::string& notThere) {
  // An empty optional means that nothing has set the format up yet. After a set-up with null or
  // empty settings the registry exists without entries, and the error is the other one, for a
  // missing alias.
  if (!registry) {
    Trace::LogError(noRegistry);
    return nullptr;
  }
  const auto unit = registry->find(alias);
  if (unit == registry->end()) {
    Trace::LogError(notThere);
    return nullptr;
  }
  // A shared copy, so the caller's unit stays alive even if a new set-up empties the registry.
  return unit->second;
}

}  // namespace

template <class Unit>
bool AdManager_Template::Register(Registry<Unit>& registry, std::shared_ptr<Unit>& defaultUnit,
                                  const std::string& alias, std::shared_ptr<Unit> unit) {
  // SetUpFormat has already made the registry when it calls this; RegisterRewarded may come before
  // any set-up, and then it is made here.
  if (!registry) registry.emplace();
  if (registry->contains(alias)) {
    ReportRepeatedAlias(alias);
    return false;
  }
  // Must come before the move in the next line, which leaves `unit` null. A unit turned away for
  // its alias never gets this far, so it cannot become the default.
  if (!defaultUnit) defaultUnit = unit;
  registry->emplace(alias, std::move(unit));
  return true;
}

template <class Unit, class Settings, class Config>
void AdManager_Template::SetUpFormat(std::shared_ptr<Settings> settings,
                                     std::vector<Config> Settings::*configs, Ad_Type type,
                                     const std::function<std::shared_ptr<Unit>()>& make,
                                     Registry<Unit>& registry, std::shared_ptr<Unit>& defaultUnit) {
  // Drops whatever the format held, its default included. A unit added through RegisterRewarded
  // therefore lasts only if SetUp_Rewardeds does not run after it.
  registry.emplace();
  defaultUnit = nullptr;
  // Leaves the registry present but empty and no default, so the facades answer as for a missing
  // unit.
  if (!settings) return;
  // Units hand the ad service's answers over from its threads, so they hold the manager as it is
  // now rather than look for it there.
  const ChangeThreadAction toMainThread =
      [manager = engine::Handle<AdManager_Template>(*this)](std::function<void()> action) {
        // Once the handle no longer yields a manager, the action is dropped. Otherwise it joins
        // the queue that OnUpdate drains on the main thread.
        if (AdManager_Template* const target = manager.Get()) target->Enqueue(std::move(action));
      };
  // By reference, because the loop writes into the settings' own entries and units keep pointers
  // to them; the list must not be resized afterwards. For the aliases A, B, A it makes two units,
  // reports the third entry, and leaves the first A as the default.
  for (Config& config : (*settings).*configs) {
    // Checked before the unit is made, so that the left-out entry starts nothing.
    if (registry->contains(config.Alias)) {
      ReportRepeatedAlias(config.Alias);
      continue;
    }
    // The type and the real unit id are filled in before Initialize, which receives the entry as
    // const.
    config.AdType = type;
    // A maker that is set must return a unit, as the result is used without a null check.
    std::shared_ptr<Unit> unit = make ? make() : std::make_shared<Unit>();
    config.Real_AdUnitID = config.AdUnitID_Android;
    // The configuration lives as long as the settings that hold it.
    unit->Initialize(std::shared_ptr<const AdConfig>(settings, &config), &GetNoAds, toMainThread);
    // Passes a copy of the pointer, as the next two lines still need the unit. The alias was
    // checked at the top of the loop, so the result is not read.
    Register(registry, defaultUnit, config.Alias, unit);
    // The relays are attached after Initialize, so an event raised inside that call would not
    // reach the format's signals. By now the alias is registered, so a listener can look the unit
    // up.
    Relay(*unit);
    RegisterWithAnalytics(std::move(unit));
  }
}

void AdManager_Template::SetUp_AppOpen(std::shared_ptr<AdSettings_AppOpen> settings) {
  // The member pointer names the list to walk, and the maker and registry fix the unit type. The
  // maker is read during this call, so a replacement has to be in place beforehand.
  SetUpFormat(std::move(settings), &AdSettings_AppOpen::AppOpenConfigs, Ad_Type::AppOpenAd,
              NewAppOpen, dic_appOpen, default_AppOpen);
}

void AdManager_Template::SetUp_Banner(std::shared_ptr<AdSettings_Banner> settings) {
  SetUpFormat(std::move(settings), &AdSettings_Banner::BannerConfigs, Ad_Type::Banner, NewBanner,
              dic_banner, default_banner);
}

void AdManager_Template::SetUp_Interstitials(std::shared_ptr<AdSettings_Interstitial> settings) {
  SetUpFormat(std::move(settings), &AdSettings_Interstitial::InterstitialConfigs,
              Ad_Type::Interstitial, NewInterstitial, dic_interstitial, default_interstitial);
}

void AdManager_Template::SetUp_Rewardeds(std::shared_ptr<AdSettings_Rewarded> settings) {
  SetUpFormat(std::move(settings), &AdSettings_Rewarded::RewardedConfigs, Ad_Type::Rewarded,
              NewRewarded, dic_rewarded, default_rewarded);
}

void AdManager_Template::RegisterRewarded(const std::string& alias,
                                          std::shared_ptr<Ad_Video_Rewarded> unit) {
  // A null unit is ignored without an error, and a taken alias shows only in the log. If the
  // format has no default yet, this unit becomes it and the Rewarded facades act on it.
  if (unit) Register(dic_rewarded, default_rewarded, alias, std::move(unit));
}

std::shared_ptr<Ad_Video_AppOpen> AdManager_Template::GetAppOpen(const std::string& alias) {
  return Lookup(dic_appOpen, alias, "Ads: ERROR NO APPOPEN DICTIONARY",
                "Ads: ERROR Alias is not on appopen dictionary");
}

std::shared_ptr<Ad_Banner> AdManager_Template::GetBanner(const std::string& alias) {
  return Lookup(dic_banner, alias, "Ads: ERROR NO BANNER DICTIONARY",
                "Ads: ERROR Alias " + alias + " is not on banner dictionary");
}

std::shared_ptr<Ad_Video_Interstitial> AdManager_Template::GetInterstitial(
    const std::string& alias) {
  return Lookup(dic_interstitial, alias, "Ads: ERROR NO INTERSTITIAL DICTIONARY",
                "Ads: ERROR Alias is not on interstitial dictionary");
}

std::shared_ptr<Ad_Video_Rewarded> AdManager_Template::GetRewarded(const std::string& alias) {
  return Lookup(dic_rewarded, alias, "Ads: ERROR NO REWARDED DICTIONARY",
                "Ads: ERROR Alias is not on rewarded dictionary");
}

std::shared_ptr<Ad_Video_Rewarded> AdManager_Template::GetDefaultRewarded() {
  // Null without a default, and unlike GetRewarded it logs nothing.
  return default_rewarded;
}

// Without its format's default unit, each answers as for a unit that is not there.

LoadAdResponse AdManager_Template::AppOpen_LoadAd(bool PlayAfterLoad) {
  // Error here means that there is no unit to ask, and no request is made; with a unit, its own
  // answer is passed through.
  return default_AppOpen ? default_AppOpen->LoadAd(PlayAfterLoad) : LoadAdResponse::Error;
}
bool AdManager_Template::AppOpen_isLoaded() {
  return default_AppOpen && default_AppOpen->isLoaded();
}
void AdManager_Template::AppOpen_Show() {
  if (default_AppOpen) default_AppOpen->Show();
}

LoadAdResponse AdManager_Template::Interstitial_LoadAd(bool PlayAfterLoad) {
  return default_interstitial ? default_interstitial->LoadAd(PlayAfterLoad) : LoadAdResponse::Error;
}
bool AdManager_Template::Interstitial_isLoaded() {
  return default_interstitial && default_interstitial->isLoaded();
}
void AdManager_Template::Interstitial_Show() {
  if (default_interstitial) default_interstitial->Show();
}

LoadAdResponse AdManager_Template::Rewarded_LoadAd(bool PlayAfterLoad) {
  return default_rewarded ? default_rewarded->LoadAd(PlayAfterLoad) : LoadAdResponse::Error;
}
bool AdManager_Template::Rewarded_isLoaded() {
  return default_rewarded && default_rewarded->isLoaded();
}
void AdManager_Template::Rewarded_Show() {
  // Does nothing, and reports nothing, without a default unit; a caller that needs to know can ask
  // Rewarded_isLoaded first.
  if (default_rewarded) default_rewarded->Show();
}

}  // namespace game
