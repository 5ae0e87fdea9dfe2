/*
 * Decides when ads load and show, driven by scene changes, the time system's tick and the ad
 * units' own events. An interstitial check runs the point, no-ads, time, load and show steps that
 * a bit mask selects. Two clocks run side by side: InterstitialTime holds back showing, while
 * InterstitialTime_preload lets loading begin shortly before the gap ends; once set up, both
 * restart on AdTimersShouldReset. Rewarded and app-open units reload through listeners, with a
 * delay after a failure. The ad after the splash is loaded by InitializeDynamicAd and shown by a
 * coroutine once GEvent_GF_InitialAd arrives.
 */
#include "Ads/Core/AdManager.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Ads/CMP/ZelkorCMPManager.h"
#include "Ads/Core/AdsEvents.h"
#include "Ads/Core/AdsRCSettings.h"
#include "Ads/Core/GEvent_GF_InitialAd.h"
#include "Ads/Core/OldAdsRCSettings.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Profile/Profile.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Toasts/Toast.h"

namespace game {
namespace {

// Null while there is no flow or the flow has no profile, so callers test the result.
std::shared_ptr<Profile> FlowProfile() {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->Profile : nullptr;
}

// A missing profile counts as one with ads, so a check made before the flow exists is not stopped
// by this step.
bool ProfileNoAds() {
  const auto profile = FlowProfile();
  return profile && profile->NoAds();
}

bool Reachable() { return platform::Device::Current().reachable; }

TimeSpan Seconds(int seconds) { return std::chrono::seconds(seconds); }

/// What one check has found so far, for its event.
struct CheckRecord {
  std::string key;
  int checks = 0;
  // These stay empty for steps that the mask left out or that an earlier failure cut off, so the
  // event can tell a skipped step from one that ran.
  std::optional<CheckPointResult> point;
  std::optional<bool> noAds;
  std::optional<CheckTimeResult> load;

  void Fire(const std::string& status, bool check, bool shown) const {
    GEvent_Ads_AdOnIntCheck event;
    event.Key = key;
    event.Checks = checks;
    event.CheckPointResult = point;
    event.NoAdsStatus = noAds;
    event.CheckTimeResult = load;
    event.Status = status;
    event.Check = check;
    event.Shown = shown;
    event.FireEvent();
  }
};

}  // namespace

// The checks.

AdManager::CheckResults AdManager::AdCheck_SetScene(const std::string& newScene, int Checks) {
  // Copied first, because CURRENT_SCENE is overwritten before the key is built. Going from HOME to
  // GAMEPLAY gives the key "HOME_GAMEPLAY". The scene pair moves on even when the check then
  // fails.
  const std::string left = CURRENT_SCENE;
  LAST_SCENE = CURRENT_SCENE;
  CURRENT_SCENE = newScene;
  return check(left + "_" + newScene, left, newScene, Checks);
}

AdManager::CheckResults AdManager::AdCheck_SetScene(const std::string& newScene,
                                                    bool showAfterLoad) {
  // Both constants are ints, so this picks the int overload and does not call itself. The masks 63
  // and 31 differ by the bit 32 alone.
  return AdCheck_SetScene(newScene, showAfterLoad ? DefaultAdCheck : DontShowAdCheck);
}

AdManager::CheckResults AdManager::AdCheck_SetToLastScene(int Checks) {
  // The copy is needed: the callee takes a reference and assigns LAST_SCENE before it reads the
  // new scene. With HOME last and GAMEPLAY current the key is "GAMEPLAY_HOME" and the two swap;
  // passing LAST_SCENE itself would give "GAMEPLAY_GAMEPLAY".
  return AdCheck_SetScene(std::string(LAST_SCENE), Checks);
}

AdManager::CheckResults AdManager::AdCheck_PreCheck(const std::string& newScene, int Checks) {
  // Asks about a change before it is made. As neither scene moves, a later AdCheck_SetScene to the
  // same scene builds the same key.
  return check(CURRENT_SCENE + "_" + newScene, CURRENT_SCENE, newScene, Checks);
}

AdManager::CheckResults AdManager::AdCheck_ReCheck(int Checks) {
  return check(LAST_SCENE + "_" + CURRENT_SCENE, LAST_SCENE, CURRENT_SCENE, Checks);
}

AdManager::CheckResults AdManager::AdCheck_CustomCheck(const std::string& lastScene,
                                                       const std::string& newScene, int Checks) {
  return check(lastScene + "_" + newScene, lastScene, newScene, Checks);
}

void AdManager::AdCheck_ForceLastScene(const std::string& scene) { LAST_SCENE = scene; }

bool AdManager::IsInterstitialCheckKey(const std::string& key) {
  return RemoteConfigManager::Interstitial_Checks()->IsInterstitialCheckKey(key);
}

std::pair<int, int> AdManager::GetInterstitialCheckMin(const std::string& key) {
  return RemoteConfigManager::Interstitial_Checks()->GetInterstitialCheckMin(key);
}

std::shared_ptr<Ad_Video_Interstitial> AdManager::decideInterstitialInstance(bool isVideo) {
  return GetInterstitial(isVideo ? VIDEO_INTERSTITIAL_adsCheck : STATIC_INTERSTITIAL_adsCheck);
}

int AdManager::ProgressionLevel() { return Profile::TotalLevelID(); }

int AdManager::TIME_WITHOUT_AD() { return RemoteConfigManager::Progression()->TIME_WITHOUT_AD; }

// Runs the chosen steps in a fixed order and stops at the first one that refuses. A point, no-ads
// or time step missing from the mask counts as passed. Each way out fires the record just before
// it returns, so a new exit has to do the same.
AdManager::CheckResults AdManager::check(const std::string& key, const std::string& lastScene,
                                         const std::string& newScene, int Checks) {
  CheckRecord record;
  record.key = key;
  record.checks = Checks;
  if (!Initialized) {
    record.Fire("Not Initialized Fail", false, false);
    return CheckResults(Checks, CheckFailedEnum::AdManagerNotInitialized);
  }
  // Stays true when the point step is left out, so such a check uses the video unit. The lambda
  // below captures it by reference and therefore sees the point step's choice.
  bool isVideo = true;
  const auto answer = [&](bool passed, bool shown, CheckFailedEnum step) {
    return CheckResults{passed, shown, isVideo, decideInterstitialInstance(isVideo), Checks, step};
  };

  if (Checks & CheckStepParameters::Point) {
    record.point = checkAdPoint(key, lastScene, newScene);
    if (*record.point == CheckPointResult::none) {
      record.Fire("CheckPoint Failed", false, false);
      return answer(false, false, CheckFailedEnum::PointFailed);
    }
    isVideo = *record.point == CheckPointResult::Video;
  }
  if (Checks & CheckStepParameters::NoAds) {
    record.noAds = ProfileNoAds();
    if (*record.noAds) {
      // Each check under no-ads pushes the clock on, so if no-ads ends, a full gap counted from
      // the last such check has to pass first.
      RestartPacingClock();
      record.Fire("NoAds Failed", false, false);
      return answer(false, false, CheckFailedEnum::NoAdsIsActive);
    }
  }
  // The exact moment of InterstitialTime still fails; the clock has to be past it.
  if ((Checks & CheckStepParameters::Time) && InterstitialTime >= DateTime::Now()) {
    if (Checks & CheckStepParameters::LoadAfterNoTime) {
      // Loads without showing, so that a unit can be ready when the gap ends. The outcome goes
      // into the event and does not change the answer.
      record.load = LaunchInterstitial(isVideo, false);
    }
    record.Fire("Time Failed", false, false);
    return answer(false, false, CheckFailedEnum::TimeHasNotYetPass);
  }
  if (!(Checks & CheckStepParameters::Load)) {
    record.Fire("Did not lauch - Load check not enabled", true, false);
    return answer(true, false, CheckFailedEnum::LoadStepMissing);
  }
  // From here on Check is true whatever the unit does, because the pacing steps have passed. Shown
  // and StepFailed tell what became of the ad.
  record.load = LaunchInterstitial(isVideo, (Checks & CheckStepParameters::Show) != 0);
  switch (*record.load) {
    case CheckTimeResult::NotLoaded:
      record.Fire("Check OK - Ad was not loaded", true, false);
      return answer(true, false, CheckFailedEnum::AdWasNotLoaded);
    case CheckTimeResult::InstanceNull:
      record.Fire("Check OK - Ad is null", true, false);
      return answer(true, false, CheckFailedEnum::ErrorInstanceNull);
    case CheckTimeResult::NotShownAfterLoad:
      record.Fire("Check OK - Not showing - ShowStep missing", true, false);
      return answer(true, false, CheckFailedEnum::ShowStepMissing);
    case CheckTimeResult::Shown:
      break;
  }
  record.Fire("Check OK - Shown", true, true);
  return answer(true, true, CheckFailedEnum::none);
}

CheckPointResult AdManager::checkAdPoint(const std::string& key, const std::string& lastScene,
                                         const std::string& newScene) {
  // The exact change first, then any point into the new one, then the old one to any point.
  std::string found = key;
  // For a change from HOME to GAMEPLAY the keys tried are "HOME_GAMEPLAY", "ALL_GAMEPLAY" and
  // "HOME_ALL". The first known key decides: if its levels refuse the ad, the wider keys are not
  // tried.
  if (!IsInterstitialCheckKey(found)) found = std::string(INTS_CHECKS_ALL_SUFFIX) + "_" + newScene;
  if (!IsInterstitialCheckKey(found)) found = lastScene + "_" + INTS_CHECKS_ALL_SUFFIX;
  if (!IsInterstitialCheckKey(found)) return CheckPointResult::none;

  const auto [minimum, video] = GetInterstitialCheckMin(found);
  const int level = Profile::TotalLevelID();
  // A negative minimum turns the point off, and a negative video level keeps it static. With a
  // minimum of 5 and a video level of 20, level 4 gets nothing, level 12 the static unit and level
  // 20 the video.
  if (minimum < 0 || level < minimum) return CheckPointResult::none;
  if (video < 0 || level < video) return CheckPointResult::Static;
  return CheckPointResult::Video;
}

CheckTimeResult AdManager::LaunchInterstitial(bool isVideo, bool ShowAfterLoad) {
  const auto unit = decideInterstitialInstance(isVideo);
  if (!unit) return CheckTimeResult::InstanceNull;
  // Anything but Loaded means that the unit has started a load, or refused one.
  if (unit->LoadAd(false) != LoadAdResponse::Loaded) return CheckTimeResult::NotLoaded;
  if (!ShowAfterLoad) return CheckTimeResult::NotShownAfterLoad;
  Trace::Log("Ads Check: Showing Interstitial Now");
  // A change of scene under way waits for the ad.
  LoadingScreenManager::TimeToWaitForInsterstitial = 6;
  LoadingScreenManager::WaitInterstitial = true;
  unit->Show();
  return CheckTimeResult::Shown;
}

// The pacing clock.

void AdManager::SetUp_AdsCheck() {
  AdTimersShouldReset.Add(this, &AdManager::UpdateAdDateTime);
  // Starts the clock at once, so the first interstitial after set-up also waits a full gap when
  // its check includes the time step.
  UpdateAdDateTime();
}

void AdManager::UpdateAdDateTime() { RestartPacingClock(); }

void AdManager::RestartPacingClock() {
  // The gap is read at each restart, so a changed remote value counts from the next restart on.
  // With a gap of 60, a restart at 12:00:00 blocks up to and including 12:01:00.
  InterstitialTime = DateTime::Now() + Seconds(TIME_WITHOUT_AD());
}

// The preload and the reloads.

void AdManager::SetUp_Preload() {
  Start(_waitForRC([this] { PreloadSetUp(); }));
}

// The action is taken by value so that it lives in the coroutine's frame across both waits; a
// reference could outlast the caller's object.
engine::Task AdManager::_waitForRC(std::function<void()> act) {
  co_await engine::Until([] { return RemoteConfigManager_Template::firstUpdate; });
  co_await engine::NextFrame();
  act();
}

void AdManager::PreloadSetUp() {
  UpdatePreadAdDateTime();
  AdTimersShouldReset.Add(this, &AdManager::UpdatePreadAdDateTime);
  // The interval can only shrink here: from the default of 6, a gap of 4 seconds gives 4, while a
  // gap of 60 leaves 6.
  Preload_Interstitial_Frecuency = std::min(Preload_Interstitial_Frecuency, TIME_WITHOUT_AD());
  // Counted from now, so the first pass comes more than a whole interval after set-up.
  Preload_LastPreloadCheck = DateTime::Now();
  if (PRELOAD_INTERSTITIAL) TimeSystem::OnTimerUpdate.Add(this, &AdManager::PreloadUpdate);

  if (PRELOAD_REWARDED && !PRELOAD_REWARDED_ALIAS.empty()) {
    // The listeners go in before the first loads are queued, so that a failure of one of those
    // loads is heard and retried.
    OnRewardedClosed.Add(this, &AdManager::rewardedClosed_listener);
    OnRewardedFailedToLoad.Add(this, &AdManager::rewardedFailedLoad_listener);
    OnRewardedFailedToShow.Add(this, &AdManager::rewardedFailedShow_listener);
    Enqueue([] {
      for (const auto& alias : PRELOAD_REWARDED_ALIAS) {
        if (const auto unit = GetRewarded(alias)) unit->LoadAd(false);
      }
    });
  }
  // With no-ads set at this moment, neither the listeners nor the first loads are set up.
  // LoadAppOpen asks again before each reload, which covers a profile that gains no-ads later.
  if (PRELOAD_APP_OPEN && !PRELOAD_APP_OPEN_ALIAS.empty() && !ProfileNoAds()) {
    OnAppOpenClosed.Add(this, &AdManager::appOpenClosed_listener);
    OnAppOpenFailedToShow.Add(this, &AdManager::appOpenFailedtoShow_listener);
    OnAppOpenFailToLoad.Add(this, &AdManager::appOpenFailedToLoad_listener);
    Enqueue([] {
      for (const auto& alias : PRELOAD_APP_OPEN_ALIAS) {
        if (const auto unit = GetAppOpen(alias)) unit->LoadAd(false);
      }
    });
  }
}

void AdManager::PreloadUpdate(DateTime now) {
  // While the network is away the last pass stays where it was, so the next tick online passes.
  if (now - Preload_LastPreloadCheck > Seconds(Preload_Interstitial_Frecuency) && Reachable()) {
    Preload_LastPreloadCheck = now;
    DoPreload_Interstitial(now);
  }
}

void AdManager::DoPreload_Interstitial(DateTime) {
  if (!Reachable() || ProfileNoAds()) return;
  const int level = Profile::TotalLevelID();
  const int gap = TIME_WITHOUT_AD();
  // The clock holds the end of the gap, so taking the gap off again gives the moment of the last
  // reset.
  const auto sinceReset = std::chrono::duration_cast<std::chrono::seconds>(
      DateTime::Now() - (InterstitialTime_preload - Seconds(gap)));
  // With a gap of 60 and a margin of 20, passes are skipped until 40 seconds after the reset. A
  // gap of 15 would give -5, and the floor of 0 then lets loading begin at once.
  if (sinceReset < std::chrono::seconds(std::max(gap - Preload_Interstitial_Margin, 0))) return;

  const auto [needsStatic, needsVideo] = HasToPreloadInt(level);
  std::vector<std::shared_ptr<Ad_Video_Interstitial>> units;
  if (needsStatic) units.push_back(decideInterstitialInstance_preload(false));
  if (needsVideo) units.push_back(decideInterstitialInstance_preload(true));
  if (PRELOAD_INIT_INTERSTITIAL) units.push_back(GetInterstitial(INIT_INTERSTITIAL_UNIT_ID));
  for (const auto& unit : units) {
    // Skips an alias that has no unit, and units on screen or already loaded, so that repeated
    // passes do not ask for those again.
    if (!unit || unit->isShowing() || unit->isLoaded()) continue;
    Trace::Log("ADS: Preload: Preloading.... " + unit->ID());
    unit->LoadAd(false);
  }
}

// Kept apart from InterstitialTime: a check that stops at no-ads restarts that clock but leaves
// this one alone.
void AdManager::UpdatePreadAdDateTime() {
  InterstitialTime_preload = DateTime::Now() + Seconds(TIME_WITHOUT_AD());
}

// The first value is for the static unit and the second for the video; DoPreload_Interstitial
// relies on that order.
std::pair<bool, bool> AdManager::HasToPreloadInt(int level) {
  return RemoteConfigManager::Interstitial_Checks()->HasToPreload(level);
}

std::shared_ptr<Ad_Video_Interstitial> AdManager::decideInterstitialInstance_preload(bool isVideo) {
  return GetInterstitial(isVideo ? VIDEO_INTERSTITIAL_preload : STATIC_INTERSTITIAL_preload);
}

void AdManager::PreloadRewardeds(engine::Handle<Ad_Video_Rewarded> instance) {
  // The handle is tested inside the queued work, since the unit may be gone by the time it runs.
  Enqueue([instance] {
    for (const auto& alias : PRELOAD_REWARDED_ALIAS) {
      if (instance && instance->Alias() == alias) instance->LoadAd(false);
    }
  });
}

void AdManager::LoadAppOpen(engine::Handle<Ad_Video_AppOpen> instance) {
  if (ProfileNoAds()) return;
  Enqueue([instance] {
    for (const auto& alias : PRELOAD_APP_OPEN_ALIAS) {
      if (instance && instance->Alias() == alias) instance->LoadAd(false);
    }
  });
}

// A failure 10 seconds into the run is retried at 13 seconds, one at 90 seconds at 150.
float AdManager::preloadTime() const { return engine::Time::RealElapsed() < 60 ? 3 : 60; }

void AdManager::rewardedClosed_listener(Ad_Video_Rewarded& unit, const AdInfo&) {
  PreloadRewardeds(unit);
}

void AdManager::rewardedFailedLoad_listener(Ad_Video_Rewarded& unit, const AdErrorInfo&) {
  // A retry that fails and raises this event again leads to another wait, so attempts have no
  // count limit. The wait holds a handle because the reference may not stay valid until it ends.
  Start(waitFor(preloadTime(), [this, unit = engine::Handle<Ad_Video_Rewarded>(unit)] {
    PreloadRewardeds(unit);
  }));
}

void AdManager::rewardedFailedShow_listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error,
                                            const AdInfo&) {
  rewardedFailedLoad_listener(unit, error);
}

void AdManager::appOpenClosed_listener(Ad_Video_AppOpen& unit, const AdInfo&) { LoadAppOpen(unit); }

void AdManager::appOpenFailedToLoad_listener(Ad_Video_AppOpen& unit, const AdErrorInfo&) {
  Start(waitFor(preloadTime(),
                [this, unit = engine::Handle<Ad_Video_AppOpen>(unit)] { LoadAppOpen(unit); }));
}

void AdManager::appOpenFailedtoShow_listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error,
                                             const AdInfo&) {
  // A failed show takes the same delayed path as a failed load, unlike a close, which queues the
  // reload without a delay.
  appOpenFailedToLoad_listener(unit, error);
}

// The ad after the splash.

bool AdManager::DYNAMIC_AD_IS_APPOPEN() {
  return RemoteConfigManager::Ads_Settings()->IsInitialDynamicAdAppOpen();
}

int AdManager::DYNAMIC_AD_TIMEOUT() {
  // The cast drops any fraction, so a value between 0 and 1 becomes 0, which the wait takes as no
  // limit.
  return static_cast<int>(RemoteConfigManager::Ads_Settings()->InitialInterstitialTimeout);
}

int AdManager::THRLVL_INITIAL_DYNAMIC_AD() {
  return RemoteConfigManager::Progression()->THRLVL_INITIAL_INTERSTITIAL;
}

bool AdManager::ShowInitDynamicAd() {
  return ZelkorCMPManager::CMP_Popups_Opened.empty() && Initialized;
}

bool AdManager::HasInitialDynamicAd() {
  if (!ShowInitDynamicAd()) {
    Trace::Log("Ads: DynInit HasInterstitial = ShowInitInterstitial is false");
    return false;
  }
  const auto flow = GameFlow_Template::i();
  // A profile is reached only through a flow, so testing it first also keeps the read of
  // flow->wasNewProfile from touching a null flow.
  const auto profile = flow ? flow->Profile : nullptr;
  // The flow clears the profile's mark as the splash ends, and keeps what it was.
  if (!profile || profile->NewProfile || flow->wasNewProfile) {
    Trace::Log("Ads: IntDynInitInit HasInterstitial = false");
    return false;
  }
  if (profile->NoAds()) {
    Trace::Log("Ads: DynInit HasInterstitial = NoAds is true");
    return false;
  }
  const int level = Profile::TotalLevelID();
  // A negative level does not qualify, even against a negative threshold. A threshold of 0 admits
  // level 0 and up.
  if (level >= 0 && level >= RemoteConfigManager::Progression()->THRLVL_INITIAL_INTERSTITIAL) {
    Trace::Log("Ads: DynInit HasInterstitial = levelID is ok");
    return true;
  }
  Trace::Log("Ads: IntDynInitInit HasInterstitial = false");
  return false;
}

void AdManager::InitializeDynamicAd(std::function<void()> FinalizeInitialization) {
  // Decides on the early load and the listener only. ShowInitialDynamicAd asks the same question
  // again after the splash, as no-ads or a consent pop-up may have changed the answer meanwhile.
  if (HasInitialDynamicAd()) {
    LoadDynamicAd();
    GEvent_GF_InitialAd::RegisterListener(this, &AdManager::ShowAfterSplash);
  }
  // Ready at once: the ad need not have loaded.
  if (FinalizeInitialization) FinalizeInitialization();
}

void AdManager::LoadDynamicAd() {
  if (DYNAMIC_AD_IS_APPOPEN()) {
    if (const auto unit = GetAppOpen(INIT_APPOPEN_UNIT_ID)) unit->LoadAd(false);
  } else if (const auto unit = GetInterstitial(INIT_INTERSTITIAL_UNIT_ID)) {
    unit->LoadAd(false);
  }
}

void AdManager::ShowAfterSplash(const GEvent_GF_InitialAd& info) {
  // Removed before the ad starts, so that a second event does not begin another wait.
  GEvent_GF_InitialAd::UnregisterListener(this, &AdManager::ShowAfterSplash);
  ShowInitialDynamicAd(info.AdFinished);
}

void AdManager::ShowInitialDynamicAd(std::function<void()> After) {
  if (HasInitialDynamicAd()) {
    WaitForDynamicAd(static_cast<float>(DYNAMIC_AD_TIMEOUT()), std::move(After));
  } else if (After) {
    After();
  }
}

void AdManager::WaitForDynamicAd(float timeout, std::function<void()> After) {
  // The choice is read anew here. If it has changed since LoadDynamicAd, the wait may find the
  // other unit not loaded and then loads it itself.
  if (DYNAMIC_AD_IS_APPOPEN()) {
    Start(_waitForAppOpen(timeout, GetAppOpen(INIT_APPOPEN_UNIT_ID), std::move(After)));
  } else {
    Start(_waitForInitialInterstitial(timeout, GetInterstitial(INIT_INTERSTITIAL_UNIT_ID),
                                      std::move(After)));
  }
}

namespace {

/// The events of a unit that the wait for the initial ad hears.
template <class Unit>
struct InitialAdEvents;

// Gives the differently named events of each unit type common names, so that one coroutine serves
// both. The primary template has no body, so a further unit type fails to compile until it gets
// its own specialization.
template <>
struct InitialAdEvents<Ad_Video_Interstitial> {
  static auto& Loaded(Ad_Video_Interstitial& unit) { return unit.OnInterstitialLoaded; }
  static auto& FailedToLoad(Ad_Video_Interstitial& unit) { return unit.OnInterstitialFailedToLoad; }
  static auto& Closed(Ad_Video_Interstitial& unit) { return unit.OnInterstitialClosed; }
  static auto& FailedToShow(Ad_Video_Interstitial& unit) { return unit.OnInterstitialFailedToShow; }
};

template <>
struct InitialAdEvents<Ad_Video_AppOpen> {
  static auto& Loaded(Ad_Video_AppOpen& unit) { return unit.OnAppOpenLoaded; }
  static auto& FailedToLoad(Ad_Video_AppOpen& unit) { return unit.OnAppOpenFailedToLoad; }
  static auto& Closed(Ad_Video_AppOpen& unit) { return unit.OnAppOpenClosed; }
  static auto& FailedToShow(Ad_Video_AppOpen& unit) { return unit.OnAppOpenFailedToOpen; }
};

/// Owns the handlers of one wait, so that they all go at once.
struct InitialAdWait : engine::Tracked {
  // True while the ad's flow is open. A close, a failure or the time limit clears it, and both the
  // frame loop and the Loaded handler read it.
  bool waiting = false;
};

}  // namespace

template <class Unit>
engine::Task AdManager::waitForInitialAd(float timeout, std::shared_ptr<Unit> unit,
                                         std::function<void()> After) {
  using Events = InitialAdEvents<Unit>;
  if (!unit) {
    // Its format's settings have no such entry: nothing to wait for.
    Trace::LogWarning("Ads: there is no unit for the initial ad; going on without it");
    if (After) After();
    co_return;
  }
  const auto wait = std::make_shared<InitialAdWait>();
  // The handlers live on the unit, so they hold it by pointer; this task keeps it alive.
  Unit* const ad = unit.get();
  const auto dropAll = [wait, ad] {
    Events::Loaded(*ad).RemoveAll(wait.get());
    Events::FailedToLoad(*ad).RemoveAll(wait.get());
    Events::Closed(*ad).RemoveAll(wait.get());
    Events::FailedToShow(*ad).RemoveAll(wait.get());
  };
  // Accepts whatever arguments an event passes, so the same handler serves a failed load, a close
  // and a failed show.
  const auto end = [wait, dropAll](auto&&...) {
    dropAll();
    wait->waiting = false;
  };
  // Removes before it adds, so that this wait has at most one handler on each of the two events.
  const auto hearShow = [wait, ad, end] {
    Events::Closed(*ad).RemoveAll(wait.get());
    Events::FailedToShow(*ad).RemoveAll(wait.get());
    Events::Closed(*ad).Add(wait.get(), end);
    Events::FailedToShow(*ad).Add(wait.get(), end);
  };

  if (unit->isLoaded()) {
    hearShow();
    // Set before Show, because a failure reported from inside that call clears it. Setting it
    // afterwards would overwrite the result and leave the loop running until the limit. The load
    // branch keeps the same order.
    wait->waiting = true;
    unit->Show();
  } else {
    Events::FailedToLoad(*unit).RemoveAll(wait.get());
    Events::Loaded(*unit).RemoveAll(wait.get());
    Events::FailedToLoad(*unit).Add(wait.get(), end);
    Events::Loaded(*unit).Add(wait.get(), [wait, dropAll, hearShow](Unit& loaded, const AdInfo&) {
      // The load is settled, so its handlers go before those for the show are added. The flag is
      // tested next so that a wait already over does not put an ad on screen.
      dropAll();
      if (!wait->waiting) return;
      hearShow();
      loaded.Show();
    });
    wait->waiting = true;
    unit->LoadAd(false);
  }
  // The limit covers the load, the show and the time on screen, as far as frames run.
  float counter = 0;
  // With a limit of 6 and frames of half a second, the count is 6.0 after twelve frames and goes
  // on; the thirteenth makes it 6.5 and ends the wait. A limit of 0 or less leaves the end to the
  // ad's events.
  while (wait->waiting && (timeout <= 0 || counter <= timeout)) {
    co_await engine::NextFrame();
    counter += engine::Time::RealDelta();
  }
  wait->waiting = false;
  // After a timeout this keeps a late load from showing an ad over whatever `After` has started.
  // It comes before `After` for that reason.
  dropAll();
  if (After) After();
}

engine::Task AdManager::_waitForInitialInterstitial(float timeout,
                                                    std::shared_ptr<Ad_Video_Interstitial> initInt,
                                                    std::function<void()> After) {
  // Hands its arguments on by value, so the coroutine's frame owns the unit and the callback while
  // it waits.
  return waitForInitialAd(timeout, std::move(initInt), std::move(After));
}

engine::Task AdManager::_waitForAppOpen(float timeout,
                                        std::shared_ptr<Ad_Video_AppOpen> initAppOpen,
                                        std::function<void()> After) {
  return waitForInitialAd(timeout, std::move(initAppOpen), std::move(After));
}

// The hooks of the framework's manager.

bool AdManager::No_Ads_Profile() const { return ProfileNoAds(); }

void AdManager::InfoToTheUser(const std::string& info) { Toast::ShowToast(info); }

void AdManager::SendErrorToUser(Ads_Error_Code code) {
  // Other codes bring up no message here.
  if (code == Ads_Error_Code::NoInternet) InfoToTheUser(Localization::Translate("<NET_ERROR>"));
}

void AdManager::OnDestroyed() {
  // The tick is dropped before the base class does its own clean-up, so it no longer reaches a
  // manager that is being taken down.
  TimeSystem::OnTimerUpdate.Remove(this, &AdManager::PreloadUpdate);
  AdManager_Template::OnDestroyed();
}

}  // namespace game
