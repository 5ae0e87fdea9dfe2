/*
 * Loads and shows one app-open unit and passes the service's callbacks on as events. A load stores
 * its actions, attaches a one-time pair of handlers and asks the service; whichever handler first
 * hears of this unit detaches both and runs its action. The permanent handlers are separate and
 * only log and raise events, through Relay. Show either shows a ready ad at once or leaves a flag
 * for the loaded handler to read, and LoadTheAd sets that flag anew for each load.
 */
#include "Ads/Core/Ad_Video_AppOpen.h"

#include "Ads/Core/AdManager_Template.h"
#include "core/Trace.h"

namespace game {
namespace {

constexpr auto kFormat = platform::AdMediation::Format::AppOpen;

}  // namespace

void Ad_Video_AppOpen::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                                  ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
  auto& on = Service().On(kFormat);
  on.displayed.Add(this, &Ad_Video_AppOpen::OpeningRelay);
  on.hidden.Add(this, &Ad_Video_AppOpen::ClosedRelay);
  on.displayFailed.Add(this, &Ad_Video_AppOpen::FailedToOpenRelay);
  on.clicked.Add(this, &Ad_Video_AppOpen::ClickedRelay);
  on.revenuePaid.Add(this, &Ad_Video_AppOpen::PaidRelay);
  on.loadFailed.Add(this, &Ad_Video_AppOpen::FailedToLoadRelay);
  on.loaded.Add(this, &Ad_Video_AppOpen::LoadedRelay);
  // App-open units have no extras: the start is complete now.
  if (loadAfterInit) LoadAd(false);
}

bool Ad_Video_AppOpen::GetLoaded() { return Service().IsReady(kFormat, ID()); }

std::string Ad_Video_AppOpen::LastMediationClassName() const { return lastMediation; }

void Ad_Video_AppOpen::LoadTheAd(bool playAfter, std::function<void()> Loaded,
                                 std::function<void()> FailedToLoad) {
  // Actions, flag and handlers are in place before Load, so a callback that comes at once finds
  // them.
  pendingLoad_.Store(std::move(Loaded), std::move(FailedToLoad));
  playAfterloadLocal = playAfter;
  // The handlers are removed before they are added, so a second load while one is pending leaves a
  // single pair, and the callback runs the newest actions.
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_AppOpen::LoadedOneTime,
                   &Ad_Video_AppOpen::FailedOneTime);
  Service().Load(kFormat, ID());
}

void Ad_Video_AppOpen::LoadedOneTime(const std::string& adUnitId, const AdInfo&) {
  if (!Mine(adUnitId)) return;
  // Detached before the action runs: done afterwards, it would take away the handlers of a load
  // that the action had just started.
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_AppOpen::LoadedOneTime,
                   &Ad_Video_AppOpen::FailedOneTime, false);
  if (const auto action = pendingLoad_.TakeLoaded()) action();
  // Covers a Show made during the load: after LoadAd(false) the action shows nothing, but Show has
  // raised this flag, so the ad appears here if it is still ready.
  if (playAfterloadLocal && Service().IsReady(kFormat, ID())) ShowNow();
}

void Ad_Video_AppOpen::FailedOneTime(const std::string& adUnitId, const AdErrorInfo&) {
  if (!Mine(adUnitId)) return;
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_AppOpen::LoadedOneTime,
                   &Ad_Video_AppOpen::FailedOneTime, false);
  if (const auto action = pendingLoad_.TakeFailed()) action();
}

void Ad_Video_AppOpen::Show() {
  if (Service().IsReady(kFormat, ID())) {
    ShowNow();
  } else {
    // A load of this unit that is under way shows the ad when it completes.
    playAfterloadLocal = true;
  }
}

void Ad_Video_AppOpen::ShowNow() {
  // Raised before the service is asked, so it already stands when the ad opens.
  AdManager_Template::MinimizedForAd = true;
  Service().Show(kFormat, ID(), myConfig()->Placement, "");
}

void Ad_Video_AppOpen::OpeningRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnAppOpenOpening.Emit(*this, info); });
}

void Ad_Video_AppOpen::ClosedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnAppOpenClosed.Emit(*this, info); });
}

void Ad_Video_AppOpen::FailedToOpenRelay(const std::string& adUnitId, const AdErrorInfo& error,
                                         const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, error, info] {
    if (Reachable()) Trace::LogError_NoReport("Ads: AdAppOpen Failed To Open: " + error.message);
    OnAppOpenFailedToOpen.Emit(*this, error, info);
  });
}

void Ad_Video_AppOpen::ClickedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnAppOpenClickedEvent.Emit(*this, info); });
}

void Ad_Video_AppOpen::PaidRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnAppOpenPaidEvent.Emit(*this, info); });
}

void Ad_Video_AppOpen::LoadedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  // Separate from LoadedOneTime: this event is raised for each loaded callback of the unit, with
  // or without pending actions.
  Relay([this, info] { OnAppOpenLoaded.Emit(*this, info); });
}

void Ad_Video_AppOpen::FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error) {
  if (!Mine(adUnitId)) return;
  Relay([this, error] {
    if (Reachable()) Trace::LogError_NoReport("Ads: AdAppOpen Failed To Load: " + error.message);
    OnAppOpenFailedToLoad.Emit(*this, error);
  });
}

}  // namespace game
