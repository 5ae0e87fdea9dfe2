/*
 * Runs the pop-up service on one pool object that survives scene changes. Initialize finds or
 * makes that object, then loads the two settings assets one after the other; the arrival of the
 * second builds the window pools and the screen registry, warms the screens and raises
 * initializated, which WaitUntilReady polls before it calls ready. A standard request goes from
 * alias to preset to template to a free window, made on demand when the pooled ones are busy.
 * Pools, settings and counters are static, while the registry of whole screens belongs to the
 * component, so static calls reach it through i().
 */
#include "ui/PopUps/PopUp_Template.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/World.h"
#include "engine/tasks/Waits.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpObject.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;

/// Loads a settings asset in the frames to come, and hands it over: null if it is missing or of
/// another type.
template <class Asset>
engine::Task LoadAsset(std::string name, std::function<void(std::shared_ptr<Asset>)> loaded) {
  auto asset = co_await engine::Resources::LoadLater<Asset>(name);
  loaded(std::move(asset));
}

/// Hands a window the pool's camera, so that it is drawn over the scenes.
void UsePoolCamera(Object& window) {
  auto* canvas = window.Get<engine::Canvas>();
  auto* camera = PopUp_Template::PoolGameObject
                     ? PopUp_Template::PoolGameObject->Get<engine::Camera>()
                     : nullptr;
  if (canvas && camera) canvas->camera = camera;
}

}  // namespace

// Throws when a template has no AdvancedPopUp on its root. An alias with no template at all
// passes, and InitializeAdvancedPopUps skips it.
void AdvancedPopUpSettings::AfterRead() {
  for (const auto& [alias, screen] : AdvancedPopUp) {
    if (screen && !screen->Root().Get<game::AdvancedPopUp>()) {
      throw engine::DataError({}, "the template of \"" + alias + "\" has no whole-screen pop-up");
    }
  }
}

// The search includes inactive objects, so a service that is switched off is still found. The
// result can be empty, and callers test it.
Handle<PopUp> PopUp_Template::i() {
  if (!_local) _local = engine::World::Find<PopUp>(engine::Search::IncludeInactive);
  return _local;
}

void PopUp_Template::Initialize(std::function<void()> ready) {
  if (const auto pool = engine::Resources::Load<engine::Template>(PoolLocation)) {
    Object& made = pool->Root().Copy();
    made.name = "PopUpPool";
    made.KeepAcrossScenes();
    PoolGameObject = made;
    _local = made.Get<PopUp>();
  } else {
    engine::Log::Error("PopUp: Cannot find Pool Prefab");
  }
  // Without the pool template a bare object stands in, so that the loaders and the waiting task
  // still have a component to run on.
  if (!PoolGameObject) {
    Object& made = Object::Create("PopUpPool");
    made.KeepAcrossScenes();
    PoolGameObject = made;
  }
  if (!PoolGameObject->Get<PopUp>()) PoolGameObject->Add<PopUp>();
  _local = PoolGameObject->Get<PopUp>();
  // The load ends in a later frame, so the callback holds a handle and tests it instead of relying
  // on the service still being there.
  const Handle<PopUp_Template> service(_local.Get());
  _local->SettingsLoader([service](std::shared_ptr<PopUpSettings> loaded) {
    Settings = std::move(loaded);
    // A failed load is logged but does not break the chain: the advanced settings are still
    // requested, since the rest of the start hangs on their arrival.
    if (!Settings) engine::Log::Error("PopUp Initialization Failed: Settings couldnt be loaded");
    if (service) service->AdvancedSettingsLoader(OnAdvancedSettingsLoaded);
  });
  _local->Start(WaitUntilReady(std::move(ready)));
}

void PopUp_Template::OnAdvancedSettingsLoaded(std::shared_ptr<AdvancedPopUpSettings> loaded) {
  AdvSettings = std::move(loaded);
  if (!AdvSettings) {
    engine::Log::Error("PopUp Initialization Failed: Advanced Settings couldnt be loaded");
  }
  InitializePools();
  const auto service = i();
  if (!service) return;
  service->InitializeAdvancedPopUps();
  // Without the testing flow the screens are warmed, and that ends the start.
  if (!GameFlow_Template::isThisInstanceTest) {
    // The flag goes up in the callback of the recharge, frames later, not here. While
    // isThisInstanceTest is set this path leaves it down, and WaitUntilReady goes on waiting as
    // long as it stays false.
    service->StartRechargeAdvancedPopUps([] { initializated = true; });
  }
}

void PopUp_Template::SettingsLoader(std::function<void(std::shared_ptr<PopUpSettings>)> loaded) {
  Start(LoadAsset<PopUpSettings>(SettingsLocation, std::move(loaded)));
}

void PopUp_Template::AdvancedSettingsLoader(
    std::function<void(std::shared_ptr<AdvancedPopUpSettings>)> loaded) {
  Start(LoadAsset<AdvancedPopUpSettings>(AdvancedSettingsLocation, std::move(loaded)));
}

// Polls once a frame, and does not wait at all if the flag is already up. The callback must not be
// empty, for calling an empty std::function throws.
engine::Task PopUp_Template::WaitUntilReady(std::function<void()> ready) {
  while (!initializated) co_await engine::NextFrame();
  ready();
}

void PopUp_Template::InitializePools() {
  // Keeps a call after the start from spawning the windows again and replacing the pooled lists.
  if (initializated) return;
  if (!PoolGameObject) {
    Object& made = Object::Create("PopUpPool");
    made.KeepAcrossScenes();
    PoolGameObject = made;
  }
  // A missing or empty piece of the settings is logged and skipped: the service still starts,
  // so that the modules that need it are not held up for ever.
  if (!Settings) {
    engine::Log::Error("PopUp Initialization Failed: Settings may be corrupted");
    return;
  }
  if (Settings->Prefabs.empty()) {
    engine::Log::Error("PopUp Initialization Failed: No Prebas to create");
    return;
  }
  if (Settings->Presets.empty()) {
    engine::Log::Error("PopUp Initialization Failed: No Presets to create");
    return;
  }
  for (const PopUpPrefab& prefab : Settings->Prefabs) {
    if (!prefab.Prefab) {
      engine::Log::Error("PopUp Initialization Failed: the Prefab Setting " + prefab.Alias +
                         " Does not have a prefab!\n Ignoring this ConfigSpawning");
      continue;
    }
    std::vector<Handle<PopUpObject>> windows;
    // With PopUpsToInitialize at 0 nothing is spawned and the alias stays out of the pool;
    // GetFreePrefab adds it on first use.
    for (int made = 0; made < prefab.PopUpsToInitialize; ++made) {
      PopUpObject* window = SpawnASinglePrefab(prefab);
      if (!window) {
        engine::Log::Error("PopUp Initialization Failed: the Prefab Setting " + prefab.Alias +
                           " Does not have a 'PopUpObject' Script attached\n Ignoring this "
                           "ConfigSpawning");
        break;
      }
      windows.emplace_back(*window);
    }
    if (!windows.empty()) PrefabsPool[prefab.Alias] = std::move(windows);
  }
}

PopUpObject* PopUp_Template::SpawnASinglePrefab(const PopUpPrefab& prefab) {
  if (!prefab.Prefab) return nullptr;
  const int count = ++AmountOfPrefabs[prefab.Alias];
  Object& window = prefab.Prefab->Root().Copy(PoolGameObject.Get());
  window.name = prefab.Alias + "_PopUp_" + std::to_string(count + 1);
  UsePoolCamera(window);
  return window.Get<PopUpObject>();
}

const PopUpPrefab* PopUp_Template::FindPrefab(const std::string& alias) {
  if (!Settings) return nullptr;
  for (const PopUpPrefab& prefab : Settings->Prefabs) {
    if (prefab.Alias == alias) return &prefab;
  }
  return nullptr;
}

// Tries the exact alias, then the preset called "Default", then the fallback, so the result is
// never null. A pointer into Settings->Presets is good only while that list is neither resized nor
// replaced.
PopUpPreset* PopUp_Template::StoredPreset(const std::string& alias) {
  if (Settings) {
    for (PopUpPreset& preset : Settings->Presets) {
      if (preset.Alias == alias) return &preset;
    }
    for (PopUpPreset& preset : Settings->Presets) {
      if (preset.Alias == "Default") return &preset;
    }
  }
  return &fallback_;
}

void PopUp_Template::ShowPopUp(const std::string& alias, PopUpCallback callback) {
  PopUpPreset& preset = *StoredPreset(alias);
  // A request that no window takes must not wipe the callback of a window that still shows this
  // preset, so the callback is stored only once a window is sure to take it.
  PopUpObject* window = callback ? GetFreePrefab(preset.AliasOfThePrefabToUse) : nullptr;
  if (!callback) {
    engine::Log::Warning("PopUp ignorado al no tener respuesta");
    return;
  }
  if (!window) return;
  preset.ResponseCallback = std::move(callback);
  // The newest window lies over every other pop-up, whole screens too.
  window->Owner().MoveToFront();
  window->Show(preset);
}

void PopUp_Template::ShowPopUp(PopUpPreset& preset) {
  if (!preset.ResponseCallback) {
    engine::Log::Warning("PopUp ignorado al no tener respuesta");
    return;
  }
  // When no window can be had, GetFreePrefab has logged why, and the request is dropped without
  // its callback being called.
  if (PopUpObject* window = GetFreePrefab(preset.AliasOfThePrefabToUse)) {
    window->Owner().MoveToFront();
    window->ShowCopy(preset);
  }
}

PopUpPreset PopUp_Template::GetPreset(const std::string& alias) {
  if (!Settings) return PopUpPreset(true);
  return *StoredPreset(alias);
}

std::vector<Handle<PopUpObject>>* PopUp_Template::GetConfigPool(const std::string& alias) {
  const auto found = PrefabsPool.find(alias);
  return found == PrefabsPool.end() ? nullptr : &found->second;
}

PopUpObject* PopUp_Template::GetFreePrefab(const std::string& alias) {
  const PopUpPrefab* prefab = FindPrefab(alias);
  if (!prefab) {
    engine::Log::Error("PopUp Error: Prefab with alias " + alias + " Does not Exits.");
    return nullptr;
  }
  // Both maps are empty only while no window has been spawned, so making windows on demand needs
  // an earlier spawn, normally by InitializePools.
  if (PrefabsPool.empty() && AmountOfPrefabs.empty()) {
    engine::Log::Error("PopUp: Error Getting a free Prefab With Alias: " + alias +
                       ". Dictionary is Empty! Something went wrong");
    return nullptr;
  }
  // The index operator adds an empty list for an alias that had none, as with PopUpsToInitialize
  // at 0.
  auto& windows = PrefabsPool[alias];
  PopUpObject* free = nullptr;
  for (const auto& window : windows) {
    // The loop does not stop at the first match, so the newest free window wins: with the first
    // busy and the second and third free, it is the third.
    if (window && !window->InUse()) free = window.Get();
  }
  if (free) return free;
  PopUpObject* made = SpawnASinglePrefab(*prefab);
  if (!made) {
    engine::Log::Error("PopUp Initialization Failed: the Prefab Setting " + alias +
                       " Does not have a 'PopUpObject' Script attached\n Ignoring this "
                       "ConfigSpawning");
    return nullptr;
  }
  // The new window joins the pool for reuse, so the list grows with the number of windows open at
  // once; nothing here shrinks it.
  windows.emplace_back(*made);
  return made;
}

bool PopUp_Template::IsStandartPopUpActive() {
  if (!i()) {
    Trace::LogError("PopUp: No hay local!, error gordo...");
    return false;
  }
  for (const auto& [alias, windows] : PrefabsPool) {
    for (const auto& window : windows) {
      if (window && window->InUse()) return true;
    }
  }
  return false;
}

AdvancedPopUp* PopUp_Template::GetAdvancedPopUp(const std::string& alias) {
  if (!i()) {
    Trace::LogError("PopUp: No hay local!, error gordo...");
    return nullptr;
  }
  const auto* screen = _local->AdvancedPopUps.TryGetValue(alias);
  return screen ? screen->Get() : nullptr;
}

bool PopUp_Template::IsAdvancedPopUpActive(const std::string& alias) {
  const AdvancedPopUp* screen = GetAdvancedPopUp(alias);
  return screen && screen->Owner().IsActive();
}

bool PopUp_Template::IsAdvancedPopUpActive() {
  if (!i()) {
    Trace::LogError("PopUp: No hay local!, error gordo...");
    return false;
  }
  for (const auto& [alias, screen] : _local->AdvancedPopUps) {
    if (screen && screen->Owner().IsActive()) return true;
  }
  return false;
}

bool PopUp_Template::IsAnyPopUpActive() {
  return IsStandartPopUpActive() || IsAdvancedPopUpActive();
}

void PopUp_Template::CloseAllStandartPopUp(PopUpResponse response) {
  for (auto& [alias, windows] : PrefabsPool) {
    // Walks a copy of the list, because code run by a button may ask for another pop-up, and
    // GetFreePrefab could then append to the pooled vector and invalidate the iterators of a loop
    // over it.
    for (const auto& window : std::vector(windows)) {
      if (!window || !window->InUse()) continue;
      switch (response) {
        case PopUpResponse::Ok:
          window->ButtonOK();
          break;
        case PopUpResponse::Yes:
          window->ButtonYes();
          break;
        case PopUpResponse::No:
          window->ButtonNo();
          break;
        case PopUpResponse::ClickOutside:
          window->ButtonOutside();
          break;
      }
    }
  }
}

void PopUp_Template::CloseAllAdvancedPopUps(int) {
  if (!i()) return;
  for (const auto& screen : _local->AdvancedPopUps.Values()) {
    if (screen && screen->Owner().IsActive()) screen->ClosePopUp();
  }
}

void PopUp_Template::ShowAdvancedPopUp(const std::string& alias) {
  if (!i()) return;
  const auto* screen = _local->AdvancedPopUps.TryGetValue(alias);
  if (!screen || !*screen) {
    Trace::LogError("PopUp: Advanced PopUp '" + alias + "' not found");
    return;
  }
  // The handle is copied, and tested again after the activation, because the screen's start-up
  // code may run there and could destroy the screen or change the registry that the pointer leads
  // into.
  const Handle<AdvancedPopUp> shown = *screen;
  shown->Owner().SetActive(true);
  if (shown) shown->InitializePopUp();
}

void PopUp_Template::CloseAllAdvancedPopUps_AndroidBack(bool) {
  for (const auto& screen : AdvancedPopUps.Values()) {
    // One press closes every open screen that has AndroidBackClosable set, not just the front one.
    if (screen && screen->Owner().IsActive() && screen->AndroidBackClosable) {
      screen->CloseFromBack();
    }
  }
}

void PopUp_Template::OnEnabled() { ListenToBack(); }

void PopUp_Template::OnUpdate() {
  // The service may start before the game flow does.
  if (!backSource_) ListenToBack();
}

void PopUp_Template::ListenToBack() {
  const auto flow = GameFlow_Template::i();
  if (!flow) return;
  backSource_ = flow;
  const auto handler = &PopUp_Template::CloseAllAdvancedPopUps_AndroidBack;
  // Removing first keeps the handler registered once, since both OnEnabled and OnUpdate can get
  // here; a double entry would handle each press twice.
  flow->OnAndroidBackButtonPress.Remove(this, handler);
  flow->OnAndroidBackButtonPress.Add(this, handler);
}

void PopUp_Template::OnDisabled() {
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Remove(this,
                                          &PopUp_Template::CloseAllAdvancedPopUps_AndroidBack);
  }
  // Emptied so that OnUpdate tries again if OnEnabled later finds no flow.
  backSource_ = {};
}

void PopUp_Template::InitializeAdvancedPopUps() {
  AdvancedPopUps.Clear();
  Object& pool = Owner();
  AdvPopUpCamera = pool.Get<engine::Camera>();
  if (Object* over = pool.Find(OverLoadingScreenCamName)) {
    AdvOverLoadScreenPopUpCamera = over->Get<engine::Camera>();
  }
  // The registry was cleared above, so without a camera on the pool object it stays empty and
  // ShowAdvancedPopUp reports each alias as not found.
  if (!AdvPopUpCamera) {
    Trace::LogError("PopUps: PoolGameObject does not have a Camera on it's root");
    return;
  }
  if (!AdvSettings) return;
  for (const auto& [alias, screen] : AdvSettings->AdvancedPopUp) {
    if (alias == PopUp::QUEST_ADV_POPUP || !screen) continue;
    // Made inactive, so that none of its start-up code runs yet.
    screen->Root().SetActive(false);
    Object& copy = screen->Root().Copy(&pool);
    copy.name = alias;
    copy.transform.scale = {1, 1};
    AdvancedPopUp* live = copy.Get<AdvancedPopUp>();
    // Registered before the canvas check, so a screen without a Canvas can still be found by its
    // alias. A copy without an AdvancedPopUp is stored as an empty handle.
    AdvancedPopUps.Set(alias, live ? Handle<AdvancedPopUp>(*live) : Handle<AdvancedPopUp>());
    auto* canvas = copy.Get<engine::Canvas>();
    if (!canvas) {
      Trace::LogError("PopUps: Advanced Popup " + alias +
                      " Prefab Does NOT have a Canvas on it's root");
      continue;
    }
    switch (live ? live->UsePoolCamera() : AdvancedPopUp::UsePoolCam::none) {
      case AdvancedPopUp::UsePoolCam::Cam:
        canvas->camera = AdvPopUpCamera;
        break;
      case AdvancedPopUp::UsePoolCam::OverLoadingScreenCam:
        canvas->camera = AdvOverLoadScreenPopUpCamera;
        break;
      case AdvancedPopUp::UsePoolCam::none:
        break;
    }
  }
}

void PopUp_Template::StartRechargeAdvancedPopUps(std::function<void()> callback) {
  Start(RechargeAdvancedPopUps(std::move(callback)));
}

// A screen that is open when this runs ends up switched off without ClosePopUp, so run it only
// while none is in use.
engine::Task PopUp_Template::RechargeAdvancedPopUps(std::function<void()> callback) {
  co_await engine::NextFrame();
  const std::vector<Handle<AdvancedPopUp>> screens = AdvancedPopUps.Values();
  auto* camera = Owner().Get<engine::Camera>();
  // With the pool's camera off, screens that draw through it are not seen during the frame in
  // which they are active.
  if (camera) camera->SetEnabled(false);
  for (const auto& screen : screens) {
    if (!screen) continue;
    // A failure in one screen is logged and passed over. If it left the task, the callback would
    // not run, and at start-up initializated would stay false.
    try {
      screen->Owner().SetActive(screen->UsePoolCamera() != AdvancedPopUp::UsePoolCam::none);
    } catch (const std::exception& failure) {
      Trace::LogError("Adv PopUp: " + screen->Owner().name +
                      " Failed to Recharge. Message: " + failure.what());
    }
  }
  co_await engine::EndOfFrame();
  for (const auto& screen : screens) {
    if (screen) screen->Owner().SetActive(false);
  }
  if (camera) camera->SetEnabled(true);
  callback();
}

}  // namespace game
