/*
 * Shows an ad to a player who returns to a level under way. OnFocusChanged notes the leaving and,
 * on the return, calls LaunchMaximizedAppAd, which asks the ad check and then starts a task. That
 * task loads if needed, waits within the configured times, shows the ad or gives up, and has
 * Restore put the screen back. LoadCor keeps attempts from overlapping, and failedOnce can stop
 * later returns from waiting for a load.
 */
#include "Ads/Core/AppMaximizedPausePanel.h"

#include "Ads/Core/AppMaximizedRC.h"
#include "Ads/Core/GEvent_Ads_AppMaximizedAd.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

constexpr float kDegreesPerSecond = 50;

const AppMaximizedRC& Remote() { return *RemoteConfigManager::AppMaximizedAd(); }

}  // namespace

bool AppMaximizedPausePanel::IsAppMaximizedAdActive() { return Remote().IsAppMaximizedAdActive(); }
bool AppMaximizedPausePanel::IsAppMaximizedAppOpen() { return Remote().IsAppMaximizedAppOpen(); }
float AppMaximizedPausePanel::AppMaximizedMinLoadTime() { return Remote().appMaximizedMinLoadTime; }
float AppMaximizedPausePanel::AppMaximizedMaxLoadTime() { return Remote().appMaximizedMaxLoadTime; }
bool AppMaximizedPausePanel::KeepAnAdAlwaysLoaded() { return Remote().KeepAnAdAlwaysLoaded(); }
bool AppMaximizedPausePanel::IfFailOnceOnlyShowLoaded() {
  return Remote().IfFailOnceOnlyShowWhenLoaded();
}

bool AppMaximizedPausePanel::MinimizingTriggersNormalPause() {
  // Without the ad system, or in a scene without a panel, nobody would answer a return.
  return !IsAppMaximizedAdActive() || !AdManager_Template::Initialized || !i();
}

bool AppMaximizedPausePanel::ShouldWaitToLoad() {
  return !failedOnce || !IfFailOnceOnlyShowLoaded();
}

bool AppMaximizedPausePanel::isLoaded() {
  if (IsAppMaximizedAppOpen()) return AdManager_Template::AppOpen_isLoaded();
  return intInstance && intInstance->isLoaded();
}

// The engine's steps.

void AppMaximizedPausePanel::OnCreated() {
  instance_ = engine::Handle<AppMaximizedPausePanel>(this);
}

void AppMaximizedPausePanel::OnDestroyed() {
  // Cleared only if it still points here: when the next panel is created before this one is
  // destroyed, the newer registration must survive.
  if (instance_ == this) instance_ = nullptr;
}

void AppMaximizedPausePanel::OnStart() {
  if (KeepAnAdAlwaysLoaded() && !isLoaded()) LoadAd();
}

void AppMaximizedPausePanel::OnDisabled() {
  stopSpin();
  StopAllTasks();
}

std::shared_ptr<LevelSession> AppMaximizedPausePanel::Session() const {
  GameController_Template* controller = GameController_Template::i();
  return controller ? controller->currentSession() : nullptr;
}

AdManager::CheckResults AppMaximizedPausePanel::Check() {
  return AdManager::AdCheck_CustomCheck(CUSTOM_SCENE_ORIGIN, CUSTOM_SCENE_DESTINY, CheckParams);
}

void AppMaximizedPausePanel::OnFocusChanged(bool focused) {
  if (!IsAppMaximizedAdActive()) return;
  // These guards apply to leaving and returning alike. If a pop-up was open when the player left,
  // canAppOpenPause is not set by that leaving, so the return alone launches nothing.
  if (AdManager_Template::MinimizedForAd || !AdManager_Template::Initialized ||
      (PopUp_Template::i() && PopUp_Template::IsAnyPopUpActive())) {
    return;
  }
  const std::shared_ptr<LevelSession> session = Session();
  if (!session || session->NewSession || session->FinishedSession) return;
  if (!focused) {
    canAppOpenPause = true;
    // The pacing clock now counts the time away, so only a long absence passes the check.
    AdManager_Template::FireTimersReset();
  } else if (canAppOpenPause) {
    canAppOpenPause = false;
    LaunchMaximizedAppAd();
  }
}

// A return.

void AppMaximizedPausePanel::LaunchMaximizedAppAd() {
  if (LoadCor.Running()) return;
  Trace::Log("AppMaximized: Checking If we have Ad...");
  const AdManager::CheckResults results = Check();
  if (!results.Check) {
    FireEvent(false, KEY);
    return;
  }
  // A unit that already holds a loaded ad is kept; the check's unit replaces it only when there is
  // none or it has nothing to show.
  if (!intInstance || !intInstance->isLoaded()) intInstance = results.VideoInstance;
  if (ShouldWaitToLoad() || isLoaded()) {
    // Without a minimum time neither panel nor icon appears, although a load may still be waited
    // for.
    if (AppMaximizedMinLoadTime() > 0) {
      if (PausePanel) PausePanel->SetActive(true);
      startSpin();
    }
    // Read before hiding, because Restore brings the banner back only if it was visible at this
    // point.
    bannerShown = AdManager_Template::Banner_Shown();
    AdManager_Template::Banner_Hide();
    LoadCor = Start(_LoadAndShowMaximizedApp([this] { Restore(); }));
    return;
  }
  Trace::Log(
      "AppMaximized: Should not wait for load. Another load failed with this timeout before and "
      "ad is not loaded.");
  LoadAd();
  FireEvent(false, KEY);
}

engine::Task AppMaximizedPausePanel::_LoadAndShowMaximizedApp(std::function<void()> Continua) {
  if (isLoaded()) {
    Trace::Log("AppMaximized: Ad Already Loaded");
  } else {
    Trace::Log("AppMaximized: Loading Ad");
    LoadAd();
  }
  // Real time: whatever stopped the level's clock must not stretch the player's wait.
  float counter = 0;
  // At least one frame passes before Continua can run, so LoadCor already holds this task when
  // Restore empties it.
  co_await engine::NextFrame();
  // With a minimum of 2 seconds and a maximum of 8, an ad ready at the start is held until 2, one
  // that loads at 5 ends the wait there, and without one the wait ends at 8.
  while ((counter < AppMaximizedMaxLoadTime() && !isLoaded()) ||
         counter < AppMaximizedMinLoadTime()) {
    counter += engine::Time::RealDelta();
    co_await engine::NextFrame();
  }
  std::string reason;
  // Time alone decides here, so an ad that becomes ready in the very step that reaches the maximum
  // is not shown, though it does not count as a failure. The minimum must therefore stay below the
  // maximum: with both at 5, each wait would end as a timeout.
  if (counter >= AppMaximizedMaxLoadTime()) {
    reason = " timeout";
    // Without this a later return would wait in vain just as long.
    if (!isLoaded()) failedOnce = true;
  } else if (LaunchAd()) {
    FireEvent(true, KEY);
    while (LoadingScreenManager::WaitInterstitial) co_await engine::NextFrame();
  } else {
    reason = " aborted early";
  }
  // The reason is empty only after a launch, which has fired its own event, so a finished attempt
  // reports exactly once.
  if (!reason.empty()) {
    Trace::Log(std::string("AppMaximized: Waiting ") +
               (IsAppMaximizedAppOpen() ? "AppOpen" : "Interstitial") + reason);
    FireEvent(false, KEY);
  }
  Continua();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (KeepAnAdAlwaysLoaded() && !isLoaded()) LoadAd();
}

void AppMaximizedPausePanel::Restore() {
  if (bannerShown) AdManager_Template::Banner_Show(false);
  stopSpin();
  if (PausePanel) PausePanel->SetActive(false);
  LoadCor = {};
}

// In interstitial mode this does nothing until a check has supplied a unit.
void AppMaximizedPausePanel::LoadAd() {
  if (IsAppMaximizedAppOpen()) {
    AdManager_Template::AppOpen_LoadAd(false);
  } else if (intInstance) {
    intInstance->LoadAd(false);
  }
}

bool AppMaximizedPausePanel::LaunchAd() {
  // A wait that ends before the maximum has just seen a loaded ad, so this is a second look; if
  // the ad has gone since, that counts as a failure, as a timeout does.
  if (!isLoaded()) {
    failedOnce = true;
    return false;
  }
  if (IsAppMaximizedAppOpen()) {
    AdManager_Template::AppOpen_Show();
  } else if (intInstance) {
    intInstance->Show();
  }
  // The task polls this flag and holds back Restore, and with it the banner, until the flag is
  // cleared.
  LoadingScreenManager::WaitInterstitial = true;
  return true;
}

void AppMaximizedPausePanel::FireEvent(bool shown, const std::string& key) {
  GEvent_Ads_AppMaximizedAd event;
  event.Key = key;
  event.Shown = shown;
  event.Description = std::string("AppMaximizedAd: ") + (shown ? "ok" : "not shown");
  event.FireEvent();
}

// The turning icon.

void AppMaximizedPausePanel::startSpin() {
  // A second task on the same icon would double its speed.
  if (!spinCor.Running()) spinCor = Start(_spin());
}

void AppMaximizedPausePanel::stopSpin() {
  spinCor.Stop();
  spinCor = {};
}

engine::Task AppMaximizedPausePanel::_spin() {
  if (!iconLoading) co_return;
  while (iconLoading) {
    // Real time keeps the icon turning while the level's clock stands still. A frame of 0.016 s
    // adds 0.8 degrees, so 359.5 becomes 360.3 and wraps to 0.3.
    float z = iconLoading->transform.rotation + kDegreesPerSecond * engine::Time::RealDelta();
    if (z > 360) z -= 360;
    iconLoading->transform.rotation = z;
    co_await engine::NextFrame();
  }
}

void AppMaximizedPausePanel::ListFields(engine::FieldList& list) {
  list("PausePanel", PausePanel);
  list("iconLoading", iconLoading);
}

}  // namespace game
