/*
 * Loads and shows one interstitial unit and tracks whether its ad has the screen. Initialize
 * subscribes to the service and to the app's return from pause, then waits for the extras before
 * loads are let through. A load stores its actions and attaches one-time handlers; the callback
 * that ends it detaches them and runs the matching action. Show marks the unit as showing, and the
 * close, told by the service's displayed callback or by the app's unpausing, clears that mark.
 * Events reach listeners through Relay.
 */
#include "Ads/Core/Ad_Video_Interstitial.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "core/Trace.h"

namespace game {
namespace {

constexpr auto kFormat = platform::AdMediation::Format::Interstitial;

}  // namespace

void Ad_Video_Interstitial::Initialize(std::shared_ptr<const AdConfig> conf,
                                       GetNoAds_Handler getNoAds,
                                       ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
  Trace::Log("Ads: Ad get new AdUnitID: " + ID());
  // A second source of the close, for when the app comes back while the unit still counts as
  // showing.
  AdManager_Template::OnAppUnpaused.Add(this, &Ad_Video_Interstitial::AppUnpaused);
  auto& on = Service().On(kFormat);
  on.loaded.Add(this, &Ad_Video_Interstitial::LoadedRelay);
  on.loadFailed.Add(this, &Ad_Video_Interstitial::FailedToLoadRelay);
  // The service's displayed callback is the close; its hidden one is not heard.
  on.displayed.Add(this, &Ad_Video_Interstitial::Closed);
  on.clicked.Add(this, &Ad_Video_Interstitial::ClickedRelay);
  on.revenuePaid.Add(this, &Ad_Video_Interstitial::PaidRelay);
  on.displayFailed.Add(this, &Ad_Video_Interstitial::FailedToShowRelay);
  AdMediationExtraManager::CallInterstitialCreateExtras(*this, [this] { AfterExtras(); });
}

void Ad_Video_Interstitial::AfterExtras() {
  // Initialized() needs this flag, so it is raised before a load that was refused earlier is
  // repeated.
  firstInit = true;
  if (loadAfterInit) LoadAd(false);
}

bool Ad_Video_Interstitial::Initialized() const { return Ad_Video::Initialized() && firstInit; }

bool Ad_Video_Interstitial::GetLoaded() { return Service().IsReady(kFormat, ID()); }

std::string Ad_Video_Interstitial::LastMediationClassName() const { return lastMediation; }

bool Ad_Video_Interstitial::showing() const { return Ad_Video::showing(); }

void Ad_Video_Interstitial::showing(bool value) {
  Trace::Log(std::string("Ads_Int_debug_Showing: ") + (value ? "True" : "False") + " " + Alias() +
             " " + ID());
  Ad_Video::showing(value);
}

void Ad_Video_Interstitial::LoadTheAd(bool, std::function<void()> Loaded,
                                      std::function<void()> NotLoaded) {
  // LoadAd has looked already, but an ad may have become ready since; the action then runs at
  // once, as there is no callback to wait for.
  if (Service().IsReady(kFormat, ID())) {
    if (Loaded) Loaded();
    return;
  }
  pendingLoad_.Store(std::move(Loaded), std::move(NotLoaded));
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Interstitial::LoadedOneTime,
                   &Ad_Video_Interstitial::FailedOneTime);
  Trace::Log("Ads: Cargando Interstitial...");
  Trace::Log("Ads_Int_debug_LoadCall: " + Alias() + " " + ID());
  Service().Load(kFormat, ID());
}

void Ad_Video_Interstitial::LoadedOneTime(const std::string& adUnitId, const AdInfo&) {
  Trace::Log("Ads_Int_debug_Loaded_OneTime: " + adUnitId);
  // The format's callbacks tell of other units too; returning here leaves this unit's pair
  // attached for its own.
  if (!Mine(adUnitId)) return;
  Trace::Log("Ads_Int_debug_Loaded_OneTime: " + Alias() + " " + ID());
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Interstitial::LoadedOneTime,
                   &Ad_Video_Interstitial::FailedOneTime, false);
  // Taking empties the stored action, so it runs at most once per load, and having detached first
  // lets the action start a new load.
  const std::function<void()> action = pendingLoad_.TakeLoaded();
  if (action) {
    Trace::Log("Ads_Int_debug_Loaded_OneTime: Action " + Alias() + " " + ID());
    action();
  }
}

void Ad_Video_Interstitial::FailedOneTime(const std::string& adUnitId, const AdErrorInfo&) {
  if (!Mine(adUnitId)) return;
  Trace::Log("Ads_Int_debug_Loaded_FailOneTime: " + Alias() + " " + ID());
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Interstitial::LoadedOneTime,
                   &Ad_Video_Interstitial::FailedOneTime, false);
  // The loaded action stays stored, out of reach without its handler, until the next load replaces
  // it.
  const std::function<void()> action = pendingLoad_.TakeFailed();
  if (action) {
    Trace::Log("Ads_Int_debug_Loaded_FailOneTime: Action " + Alias() + " " + ID());
    action();
  }
}

void Ad_Video_Interstitial::Show() {
  if (GetNoAds()) return;
  if (!GetLoaded()) {
    // With false the ad is not shown when it arrives; that takes another Show.
    LoadAd(false);
    return;
  }
  Trace::Log("ADS: Visualizando Interstitial...");
  // Only an ad that is really about to show takes the screen: one that went away between the two
  // looks leaves the unit free to load again.
  if (!Service().IsReady(kFormat, ID())) return;
  AdManager_Template::MinimizedForAd = true;
  // Lowered before the service's Show: otherwise a displayed callback that came at once would find
  // it still raised from the last ad and be dropped.
  closed_event_launched = false;
  showing(true);
  Service().Show(kFormat, ID(), myConfig()->Placement, "");
}

void Ad_Video_Interstitial::Closed(const std::string& adUnitId, const AdInfo& info) {
  // The exchange returns the old value: the first close after Show gets false and goes on, while a
  // second, from the callback or the unpause, gets true and stops.
  if (!Mine(adUnitId) || closed_event_launched.exchange(true)) return;
  Trace::Log("Ads: Int " + Alias() + " Closed!");
  Relay([this, info] {
    lastMediation = info.networkName;
    showing(false);
    Trace::Log("Ads: Int " + Alias() + " Closed event!");
    OnInterstitialClosed.Emit(*this, info);
  });
}

void Ad_Video_Interstitial::AppUnpaused() {
  Trace::Log("Ads: Int " + Alias() + " recieved AppUnpause event");
  if (!showing()) return;
  Trace::Log("Ads: Int " + Alias() + " is showing while AppUnpause");
  // Unpausing brings no ad info, so a record is filled from the unit's id and the service's name.
  AdInfo info;
  info.adUnitIdentifier = ID();
  info.format = "Interstitial";
  info.networkName = Service().MediationName();
  info.networkPlacement = "Interstitial_" + ID();
  info.revenue = -1;
  Closed(ID(), info);
}

void Ad_Video_Interstitial::LoadedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Trace::Log("Ads_Int_debug_Loaded: " + Alias() + " " + adUnitId);
  Relay([this, info] {
    OnInterstitialLoaded.Emit(*this, info);
    lastMediation = info.networkName;
  });
}

void Ad_Video_Interstitial::FailedToLoadRelay(const std::string& adUnitId,
                                              const AdErrorInfo& error) {
  if (!Mine(adUnitId)) return;
  Trace::Log("Ads_Int_debug_FailLoaded: " + Alias() + " " + adUnitId);
  Relay([this, error] {
    if (Reachable()) Trace::LogError_NoReport("Ads: Interstitial Failed To Load: " + error.message);
    OnInterstitialFailedToLoad.Emit(*this, error);
  });
}

void Ad_Video_Interstitial::FailedToShowRelay(const std::string& adUnitId, const AdErrorInfo& error,
                                              const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, error, info] {
    // Without this the unit would still count as showing: LoadAd could go on answering Showing,
    // and a later unpause would report a close.
    showing(false);
    Trace::LogError_NoReport("Ads: Interstitial Failed To Show: " + error.message);
    OnInterstitialFailedToShow.Emit(*this, error, info);
  });
}

void Ad_Video_Interstitial::ClickedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnInterstitialClickedEvent.Emit(*this, info); });
}

void Ad_Video_Interstitial::PaidRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnInterstitialPaidEvent.Emit(*this, info); });
}

}  // namespace game
