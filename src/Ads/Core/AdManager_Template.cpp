#include "Ads/Core/AdManager_Template.h"

#include <deque>
#include <mutex>

#include "Ads/CMP/CMP_Action_MaxCCPAConsent.h"
#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModulesManager.h"
#include "Ads/Modules/AdModulesSettings.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/tasks/Waits.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"

namespace game {
namespace {

/// Work for the main thread. The lock is held while the queue is drained, and is re-entrant, so
/// that what the drain runs may queue more, which runs in the same drain.
struct ExecutionQueue {
  std::recursive_mutex lock;
  std::deque<std::function<void(AdManager_Template&)>> entries;
};

ExecutionQueue& TheQueue() {
  static ExecutionQueue queue;
  return queue;
}

/// Runs the action in a task of its own, so that a failure ends that task alone.
engine::Task ActionWrapper(std::function<void()> action) {
  action();
  co_await engine::NextFrame();
}

bool Reachable() { return platform::Device::Current().reachable; }

}  // namespace

// The one manager.

AdManager* AdManager_Template::instance() {
  if (!_instance) _instance = engine::World::Find<AdManager>();
  return static_cast<AdManager*>(_instance.Get());
}

void AdManager_Template::OnCreated() {
  if (!instance()) _instance = *this;
  if (_instance != this) Owner().Destroy();
  Owner().KeepAcrossScenes();
}

bool AdManager_Template::NoAds() {
  const AdManager* const manager = instance();
  return manager && manager->No_Ads_Profile();
}

void AdManager_Template::SendInfoToUser(const std::string& info) {
  if (AdManager* const manager = instance()) manager->InfoToTheUser(info);
}

void AdManager_Template::SendErrortoUser(Ads_Error_Code error) {
  if (AdManager* const manager = instance()) manager->SendErrorToUser(error);
}

void AdManager_Template::FireTimersReset() { AdTimersShouldReset.Emit(); }

void AdManager_Template::OnPauseChanged(bool paused) {
  if (paused) return;
  Trace::Log("Ads: AppUnpause");
  OnAppUnpaused.Emit();
}

// The queue.

void AdManager_Template::Enqueue(std::function<void()> action) {
  Enqueue(std::function<engine::Task()>(
      [action = std::move(action)] { return ActionWrapper(action); }));
}

void AdManager_Template::Enqueue(std::function<engine::Task()> task) {
  ExecutionQueue& queue = TheQueue();
  const std::lock_guard lock(queue.lock);
  queue.entries.emplace_back([task = std::move(task)](AdManager_Template& manager) {
    if (task) manager.Start(task());
  });
}

void AdManager_Template::OnUpdate() {
  ExecutionQueue& queue = TheQueue();
  // Should an entry throw, the lock is let go, and those behind it wait for the next frame.
  const std::lock_guard lock(queue.lock);
  while (!queue.entries.empty()) {
    const auto entry = std::move(queue.entries.front());
    queue.entries.pop_front();
    if (entry) entry(*this);
  }
}

engine::Task AdManager_Template::waitFor(float seconds, std::function<void()> act) {
  co_await engine::Seconds(seconds);
  if (act) act();
}

// The start.

void AdManager_Template::Initialize(std::shared_ptr<engine::Settings> settings,
                                    std::shared_ptr<engine::Settings> modules,
                                    std::function<void()> callback, SettingsLoader loader) {
  finishInitCallback = std::move(callback);
  ScriptableObjectLoaderHelper = std::move(loader);
  Ad_Settings_Object = std::move(settings);
  Ad_Modules_Object = std::move(modules);
  if (!adSettings) adSettings = std::dynamic_pointer_cast<AdSettings>(Ad_Settings_Object);
  if (!adModuleSettings) {
    adModuleSettings = std::dynamic_pointer_cast<AdModulesSettings>(Ad_Modules_Object);
  }

  const char* missing = nullptr;
  if (!adSettings) {
    missing = "Ads: AdManager Cannot Initialize, It has No Settings!";
  } else if (!adModuleSettings) {
    missing = "Ads: AdManager Cannot Initialize, It has No Module Settings!";
  }
  if (missing) {
    // The ad system stays down, but the game must not wait for it for ever.
    Trace::LogError(missing);
    if (const auto ready = std::exchange(finishInitCallback, {})) ready();
    return;
  }

  AdModulesManager::GetAdUnitIDs(
      adModuleSettings,
      [self = engine::Handle<AdManager_Template>(*this)](std::vector<std::string> ids) {
        if (self) self->AfterGetingID(std::move(ids));
      },
      dynamic_cast<AdManager*>(this), ScriptableObjectLoaderHelper);
}

void AdManager_Template::AfterGetingID(std::vector<std::string> ids) {
  CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  if (Reachable()) {
    ContinueInitialization(std::move(ids));
  } else {
    Start(OfflineInitialization(std::move(ids)));
  }
}

void AdManager_Template::ContinueInitialization(std::vector<std::string> ids) {
  ListenToSdkInitialized();
  InitializeSDK(std::move(ids));
}

engine::Task AdManager_Template::OfflineInitialization(std::vector<std::string> ids) {
  // The game goes on without ads meanwhile.
  if (const auto ready = std::exchange(finishInitCallback, {})) ready();
  for (int pass = 0; pass < 3; ++pass) {
    co_await engine::Until([] { return Reachable(); });
    co_await engine::Seconds(1);
  }
  ContinueInitialization(std::move(ids));
}

void AdManager_Template::ListenToSdkInitialized() {
  // The service may answer on a thread of its own; the modules start on the main one.
  platform::AdMediation::Current().OnSdkInitialized.Add(
      this, [this](const platform::AdMediation::Configuration&) {
        Enqueue([this] {
          Initialized = true;
          SetRequestConfiguration();
          InitializeModules(finishInitCallback);
        });
      });
}

void AdManager_Template::InitializeSDK(std::vector<std::string> ids) {
  platform::AdMediation::Current().Initialize(std::move(ids));
}

void AdManager_Template::InitializeModules(std::function<void()> callback) {
  AdModulesManager::InitializeModules(adModuleSettings, std::move(callback),
                                      dynamic_cast<AdManager*>(this), ScriptableObjectLoaderHelper);
}

}  // namespace game
