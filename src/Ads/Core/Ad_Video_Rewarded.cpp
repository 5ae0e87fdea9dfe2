/*
 * Connects one rewarded unit to the mediation service: it asks for loads and shows, and turns the
 * service's callbacks into the unit's own signals. Subscriptions are made per format, so the
 * handlers first drop callbacks for another unit id. The relays are attached in Initialize and
 * raise the signals on the main thread; the one-time pair is attached for a single load and runs
 * the action stored with it.
 */
#include "Ads/Core/Ad_Video_Rewarded.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "core/Trace.h"

namespace game {
namespace {

constexpr auto kFormat = platform::AdMediation::Format::Rewarded;

}  // namespace

// The relays are in place before the extras start, because their completion may begin the first
// load, whose answer must find listeners.
void Ad_Video_Rewarded::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                                   ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
  auto& on = Service().On(kFormat);
  on.loaded.Add(this, &Ad_Video_Rewarded::LoadedRelay);
  on.loadFailed.Add(this, &Ad_Video_Rewarded::FailedToLoadRelay);
  on.displayed.Add(this, &Ad_Video_Rewarded::OpeningRelay);
  // A click is not heard: the unit has no event for it, and it is no payment.
  on.revenuePaid.Add(this, &Ad_Video_Rewarded::RevenueRelay);
  on.hidden.Add(this, &Ad_Video_Rewarded::ClosedRelay);
  on.displayFailed.Add(this, &Ad_Video_Rewarded::FailedToShowRelay);
  on.receivedReward.Add(this, &Ad_Video_Rewarded::EarnedRelay);
  AdMediationExtraManager::CallRewardedCreateExtras(*this, [this] { AfterExtras(); });
}

// firstInit is set before the load, as Initialized() stays false until then even when the base is
// ready.
void Ad_Video_Rewarded::AfterExtras() {
  firstInit = true;
  if (loadAfterInit) LoadAd(false);
}

bool Ad_Video_Rewarded::Initialized() const { return Ad_Video::Initialized() && firstInit; }

bool Ad_Video_Rewarded::GetLoaded() { return Service().IsReady(kFormat, ID()); }

std::string Ad_Video_Rewarded::LastMediationClassName() const { return lastMediation; }

bool Ad_Video_Rewarded::showing() const { return Ad_Video::showing(); }

void Ad_Video_Rewarded::showing(bool value) {
  Trace::Log(std::string("Ads_Rwr_debug_Showing: ") + (value ? "True" : "False") + " " + Alias() +
             " " + ID());
  Ad_Video::showing(value);
}

void Ad_Video_Rewarded::RewardedStartedLoading() {
  Relay([this] { OnRewardedStartedLoading.Emit(*this); });
}

void Ad_Video_Rewarded::RewardedStoppedLoading() { OnRewardedStoppedLoading.Emit(*this); }

// The show-after-load flag is ignored here, since the Loaded action carries that wish. The actions
// are stored and the pair attached before Load, so even an immediate answer finds them.
void Ad_Video_Rewarded::LoadTheAd(bool, std::function<void()> Loaded,
                                  std::function<void()> FailedToLoad) {
  RewardedStartedLoading();
  pendingLoad_.Store(std::move(Loaded), std::move(FailedToLoad));
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Rewarded::LoadedOneTime,
                   &Ad_Video_Rewarded::FailedOneTime);
  Trace::Log("Ads: Cargando Rewarded...");
  Service().Load(kFormat, ID());
}

void Ad_Video_Rewarded::LoadedOneTime(const std::string& adUnitId, const AdInfo&) {
  if (!Mine(adUnitId)) return;
  // Detached before the action runs: an action that starts another load attaches the pair again,
  // and detaching afterwards would cut that load off from its answer.
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Rewarded::LoadedOneTime,
                   &Ad_Video_Rewarded::FailedOneTime, false);
  if (const auto action = pendingLoad_.TakeLoaded()) action();
}

void Ad_Video_Rewarded::FailedOneTime(const std::string& adUnitId, const AdErrorInfo&) {
  if (!Mine(adUnitId)) return;
  SubscribeOneTime(this, Service().On(kFormat), &Ad_Video_Rewarded::LoadedOneTime,
                   &Ad_Video_Rewarded::FailedOneTime, false);
  if (const auto action = pendingLoad_.TakeFailed()) action();
}

void Ad_Video_Rewarded::Show() {
  if (!GetLoaded()) {
    // Shown once loaded, through the load's own action.
    LoadAd(true);
    return;
  }
  Trace::Log("Ads: Visualizando Rewarded...");
  // Only an ad that is really about to show takes the screen: one that went away between the two
  // looks leaves the unit free to load again.
  if (!Service().IsReady(kFormat, ID())) return;
  // Both flags are up before the ad covers the app. AppMaximizedPausePanel ignores focus changes
  // while MinimizedForAd is set, so the ad itself does not count as leaving the level.
  AdManager_Template::MinimizedForAd = true;
  showing(true);
  Service().Show(kFormat, ID(), myConfig()->Placement, "");
}

std::string Ad_Video_Rewarded::WithMediation() const {
  return lastMediation.empty() ? "" : " with mediation: " + lastMediation;
}

void Ad_Video_Rewarded::LoadedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  // `info` is captured by value because the callback's reference may be gone when the action runs.
  // The network is stored before the signal, so a listener that calls LastMediationClassName()
  // gets the one of this ad.
  Relay([this, info] {
    lastMediation = info.networkName;
    OnRewardedLoaded.Emit(*this, info);
    RewardedStoppedLoading();
  });
}

void Ad_Video_Rewarded::FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error) {
  if (!Mine(adUnitId)) return;
  Relay([this, error] {
    if (!Reachable()) {
      Trace::LogError_NoReport("Ads: Rewarded Failed To Load: " + error.message + WithMediation());
    }
    OnRewardedFailedToLoad.Emit(*this, error);
    RewardedStoppedLoading();
  });
}

void Ad_Video_Rewarded::FailedToShowRelay(const std::string& adUnitId, const AdErrorInfo& error,
                                          const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, error, info] {
    const bool reachable = Reachable();
    showing(false);
    if (!reachable) {
      Trace::LogError("Ads: Rewarded Failed To Show: " + error.message + WithMediation());
    }
    OnRewardedFailedToShow.Emit(*this, error, info);
  });
}

void Ad_Video_Rewarded::OpeningRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnRewardedOpening.Emit(*this, info); });
}

void Ad_Video_Rewarded::RevenueRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  // One revenue report raises both signals, so a listener that adds up amounts must hear just one
  // of them.
  Relay([this, info] {
    OnRewardedAdRevenuePaidEvent.Emit(*this, info);
    OnRewardedPaidEvent.Emit(*this, info);
  });
}

void Ad_Video_Rewarded::ClosedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] {
    // Dropped before the signal, so listeners of the close no longer find the unit flagged as
    // showing.
    showing(false);
    lastMediation = info.networkName;
    OnRewardedClosed.Emit(*this, info);
  });
}

// Reward and close are relayed separately and nothing here orders them, so a listener must not
// read a close as proof that no reward comes.
void Ad_Video_Rewarded::EarnedRelay(const std::string& adUnitId, const AdReward& reward,
                                    const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, reward, info] { OnRewardedUserEarnedReward.Emit(*this, reward, info); });
}

}  // namespace game
