/*
 * Carries out one change of scene at a time behind a covering screen. LoadScene records the target
 * and raises InLoadingScreen, then hands over to Init, which subscribes to scene unloading and
 * starts LoadTask. LoadTask loads the scene but holds it back, and Close runs the starters,
 * releases the scene, gives ads their turn and hides the screen. These steps share static members,
 * such as WaitInterstitial, that other code also sets, so their order matters.
 */
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"

#include <algorithm>

#include "Ads/Core/AdManager.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {

void LoadingScreenManager::ListFields(engine::FieldList& list) {
  list("SceneThings", SceneThings);
  list("Fader", Fader);
}

void LoadingScreenManager::OnCreated() {
  Owner().KeepAcrossScenes();
  if (SceneThings) SceneThings->SetActive(true);
  if (!instance) instance = engine::Handle<LoadingScreenManager>(this);
}

void LoadingScreenManager::OnDestroyed() {
  // Only the registered screen clears the flag. If it went away in the middle of a change and left
  // the flag set, LoadScene would refuse every later change.
  if (instance == this) InLoadingScreen = false;
}

void LoadingScreenManager::LoadScene(const std::string& sceneToLoad,
                                     std::function<void()> callback) {
  // A refused call drops its callback too; nothing is queued for later.
  if (!instance || InLoadingScreen || sceneToLoad.empty()) return;
  InLoadingScreen = true;
  SceneToLoadName = sceneToLoad;
  instance->Init(std::move(callback));
}

float LoadingScreenManager::operationProgress() const {
  if (!operation_) return 0;
  // A held load counts as complete at kReady, so progress is measured against that: half of kReady
  // gives 0.5, and anything beyond it stays at 1.
  return std::clamp(operation_->Progress() / engine::SceneLoad::kReady, 0.0f, 1.0f);
}

void LoadingScreenManager::Init(std::function<void()> callback) {
  localCallback_ = std::move(callback);
  // The screen outlives the scenes, so one subscription serves every change.
  if (!listening_) {
    engine::Scenes::Unloaded.Add(static_cast<const engine::Tracked*>(this),
                                 [this](const std::string& name) { OnSceneUnloaded(name); });
    listening_ = true;
  }
  if (SceneThings) SceneThings->SetActive(true);
  // While the scene changes, nothing under the screen may be touched.
  if (Fader) Fader->blocksPointer = true;
  Start(LoadTask());
}

void LoadingScreenManager::OnSceneUnloaded(const std::string&) {
  // The name is not checked: the first scene to unload uses up the callback. It is emptied before
  // it is called, so a further unload cannot run it again.
  if (auto callback = std::exchange(localCallback_, {})) callback();
}

engine::Task LoadingScreenManager::LoadTask() {
  Trace::Log("LoadingScreen: InitiateLoading");
  if (Fader) Fader->alpha = 0;
  fade_.Stop();
  // The fade runs beside the load and is not awaited; Close stops it if it is still going.
  fade_ = Start(FadeTo(true, LOADING_FADE_IN));
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  operation_ = engine::Scenes::LoadAsync(SceneToLoadName);
  // Without the hold the new scene could appear before the starters have finished.
  operation_->Hold();
  while (operation_->Progress() < engine::SceneLoad::kReady) co_await engine::NextFrame();
  auto close = Close();
  co_await close;
}

engine::Task LoadingScreenManager::WaitForStarters() {
  WaitingOthers = true;
  if (!WaitForOthers_Starter.empty()) {
    // Each starter calls the finisher once; the change goes on at the last call.
    const auto left = std::make_shared<int>(static_cast<int>(WaitForOthers_Starter.size()));
    // Set before any starter runs, since a starter may finish at once. With three starters the
    // count goes 3, 2, 1, 0, and extra calls leave it at 0.
    WaitForOthers_Finisher = [left] {
      if (*left > 0) --*left;
    };
    // Loops over a copy, so a starter may register another one without upsetting the loop; the new
    // one first runs at the next change.
    for (const auto& starter : std::vector(WaitForOthers_Starter)) starter();
    while (*left > 0) co_await engine::NextFrame();
  }
  // With no starter there is nothing to wait for.
  WaitInterstitial = false;
  WaitingOthers = false;
}

engine::Task LoadingScreenManager::Close() {
  auto starters = WaitForStarters();
  co_await starters;
  operation_->Release();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  auto interstitial = WaitForInterstitial();
  co_await interstitial;
  fade_.Stop();
  // WaitForInterstitial decides doFade, except when ads are not initialized: then the value from
  // the previous change stands, which is false at first.
  if (doFade) {
    auto fade = FadeTo(false, LOADING_FADE_OUT);
    co_await fade;
  }
  if (SceneThings) SceneThings->SetActive(false);
  InLoadingScreen = false;
  operation_ = nullptr;
}

engine::Task LoadingScreenManager::WaitForInterstitial() {
  if (!AdManager_Template::Initialized) co_return;
  // The flag is raised before the ad is requested, so the ad gets a single turn in a run even if
  // there is no manager to show it.
  if (!InitialInterstitial && AdManager::HasInitialDynamicAd()) {
    InitialInterstitial = true;
    WaitingOthers = false;
    WaitInterstitial = false;
    // The ad takes the place of the fade.
    doFade = false;
    // Shared, so that a late call finds it even if this screen has gone.
    const auto over = std::make_shared<bool>(false);
    if (auto* manager = AdManager_Template::i()) {
      manager->ShowInitialDynamicAd([over] { *over = true; });
    } else {
      *over = true;
    }
    co_await engine::Until([&over] { return *over; });
    co_return;
  }
  doFade = true;
  // With the default of 8 the cap wins and the wait ends after 3 seconds; a setting of 2 would end
  // it after 2.
  const float limit = std::min(TimeToWaitForInsterstitial, kInterstitialWaitCap);
  for (float counter = 0; WaitInterstitial && counter < limit;
       counter += engine::Time::RealDelta()) {
    Trace::Log("Waiting Interstitial");
    co_await engine::NextFrame();
  }
  if (!WaitInterstitial) Trace::Log("Interstitial was Shown, disabling Loading Screen");
  WaitInterstitial = false;
  WaitingOthers = false;
}

engine::Task LoadingScreenManager::FadeTo(bool active, float time) {
  float counter = 0;
  if (Fader) Fader->alpha = active ? 0 : 1;
  while (counter <= time) {
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
    const float part = std::clamp(counter / time, 0.0f, 1.0f);
    if (Fader) Fader->alpha = active ? part : 1 - part;
  }
}

}  // namespace game
