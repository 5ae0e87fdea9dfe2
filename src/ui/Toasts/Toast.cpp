/*
 * Passes messages to the phone's own toast and, apart from that, builds a pool of in-game windows
 * from the settings. Initialize either takes the settings or adds a loader component that fetches
 * them in a task; both ways end in InitializePool, which copies the templates under one object.
 * GetFreePrefab then hands out a window of an alias and makes another when all are in use. The
 * settings, the pool and its counts are static, so there is one set for the whole program.
 */
#include "ui/Toasts/Toast.h"

#include "core/Trace.h"
#include "engine/tasks/Waits.h"
#include "services/ZelkorAndroidUtils.h"
#include "ui/PopUps/PopUpSettings.h"
#include "ui/Toasts/ToastObject.h"

namespace game {

using engine::Handle;
using engine::Object;

void Toast::ShowToast(const std::string& text) { ZelkorAndroidUtils::ShowAndroidToast(text); }

void Toast::ShowToast(const std::string& text, const std::string&) { ShowToast(text); }

void Toast::Initialize(std::shared_ptr<ToastSettings> settings) {
  if (settings) {
    Settings = std::move(settings);
    return InitializePool();
  }
  Trace::Log("Toast: Generating new Object ToastPool");
  Object& pool = Object::Create("ToastPool");
  PoolGameObject = pool;
  Trace::Log("Toast: Adding Toast to Object ToastPool");
  // The task runs on a component, so one is added just for the load; the pool may not be built yet
  // when Initialize returns.
  Toast& loader = pool.Add<Toast>();
  Trace::Log("Toast: Calling Non-Static Loader");
  loader.Start(loader.LoadSettings());
}

engine::Task Toast::LoadSettings() {
  Trace::Log("Toast: Starting Couroutine");
  Trace::Log("Toast: Calling Async");
  auto loaded = co_await engine::Resources::LoadLater<ToastSettings>("ToastSettings/ToastSettings");
  Trace::Log("Toast: After Async, waiting to finish");
  // May be null; InitializePool still runs then, to keep the object and log the failure.
  Settings = loaded;
  Trace::Log("Toast: Finish Firing callback");
  if (!Settings) Trace::LogError("Toast Initialization Failed: Settings couldnt be loaded");
  InitializePool();
  Trace::Log("Toast: Settings Loaded.");
  // The loader's work is done; the pool object stays.
  Destroy();
}

void Toast::InitializePool() {
  if (initializated) return;
  if (!PoolGameObject) {
    Trace::Log("Toast: Generating new Object ToastPool");
    PoolGameObject = Object::Create("ToastPool");
  }
  PoolGameObject->KeepAcrossScenes();
  initializated = true;
  if (!Settings) return Trace::LogError("Toast Initialization Failed: Settings may be corrupted");
  if (Settings->Prefabs.empty()) {
    return Trace::LogError("Toast Initialization Failed: No Prebas to create");
  }
  for (ToastPrefab& prefab : Settings->Prefabs) {
    if (!prefab.Prefab) {
      Trace::LogError("ToastPrefab Initialization Failed: the Prefab Setting " + prefab.Alias +
                      " Does not have a prefab!\n Ignoring this ConfigSpawning");
      continue;
    }
    // Written through the reference into the settings themselves: a unique entry with the default
    // count of 2 becomes 1.
    if (prefab.Unique) prefab.ToastToInitialize = 1;
    std::vector<Handle<ToastObject>> windows;
    for (int made = 0; made < prefab.ToastToInitialize; ++made) {
      ToastObject* window = SpawnASinglePrefab(prefab);
      if (!window) {
        Trace::LogError("Toast Initialization Failed: the Prefab Setting " + prefab.Alias +
                        " Does not have a 'ToastObject' Script attached\n Ignoring this "
                        "ConfigSpawning");
        // Copies of one template are alike, so further tries would fail too.
        break;
      }
      windows.emplace_back(*window);
    }
    // An alias with no windows gets no entry here, so GetConfigPool answers null for it; a
    // repeated alias replaces the earlier list.
    if (!windows.empty()) PrefabsPool[prefab.Alias] = std::move(windows);
  }
}

ToastObject* Toast::SpawnASinglePrefab(const ToastPrefab& prefab) {
  if (!prefab.Prefab || !PoolGameObject) return nullptr;
  const int count = ++AmountOfPrefabs[prefab.Alias];
  Object& window = prefab.Prefab->Root().Copy(PoolGameObject.Get());
  window.name = prefab.Alias + "_Toast_" + std::to_string(count + 1);
  // Null when the root of the copy carries no ToastObject, so callers must check.
  return window.Get<ToastObject>();
}

std::vector<Handle<ToastObject>>* Toast::GetConfigPool(const std::string& alias) {
  const auto found = PrefabsPool.find(alias);
  // Map nodes don't move, so the pointer stays good while other aliases are added.
  return found == PrefabsPool.end() ? nullptr : &found->second;
}

ToastObject* Toast::GetFreePrefab(const std::string& alias) {
  ToastPrefab* prefab = Settings ? Settings->GetPrefab(alias) : nullptr;
  if (!prefab) {
    engine::Log::Error("Toast Error: Prefab with alias " + alias + " Does not Exits.");
    return nullptr;
  }
  if (!initializated) {
    engine::Log::Error("Toast Error: Getting a free Prefab With Alias: " + alias +
                       ". Dictionary is Empty! Something went wrong");
    return nullptr;
  }
  // Adds an empty list for an alias that has none yet, such as one whose count is 0.
  auto& windows = PrefabsPool[alias];
  if (prefab->Unique && !windows.empty()) return windows.front().Get();
  ToastObject* free = nullptr;
  // The loop doesn't stop at a match, so the last free window is taken.
  for (const auto& window : windows) {
    if (window && !window->InUse()) free = window.Get();
  }
  if (free) return free;
  ToastObject* made = SpawnASinglePrefab(*prefab);
  if (!made) {
    Trace::LogError("Toast Initialization Failed: the Prefab Setting " + alias +
                    " Does not have a 'ToastObject' Script attached\n Ignoring this "
                    "ConfigSpawning");
    return nullptr;
  }
  // The new window joins the pool for later reuse: with two windows, both in use, this call leaves
  // three.
  windows.emplace_back(*made);
  return made;
}

ToastPrefab* ToastSettings::GetPrefab(const std::string& alias) {
  for (ToastPrefab& prefab : Prefabs) {
    // The pointer leads into Prefabs and must not be kept once that vector grows or shrinks.
    if (prefab.Alias == alias) return &prefab;
  }
  return nullptr;
}

std::vector<std::string> ToastSettings::GetAllPrefabAlias() const {
  return AliasRules::Aliases(Prefabs);
}

void ToastSettings::CheckDoubleNames_Prefabs() {
  AliasRules::CheckDoubleNames(Prefabs, [](const ToastPrefab& each) { return each.IsDefault; });
}

bool ToastSettings::IsDefaultInPrefabs() const { return AliasRules::HasDefault(Prefabs); }

std::string ToastSettings::CheckPrefabName(int index, const std::string& newName) const {
  return AliasRules::CheckPrefabName(Prefabs, index, newName);
}

std::string ToastSettings::RemoveNumbers(const std::string& text) {
  return AliasRules::RemoveNumbers(text);
}

}  // namespace game
