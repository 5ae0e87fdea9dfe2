#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/graphics/Camera.h"
#include "ui/PopUps/AdvancedPopUpSettings.h"
#include "ui/PopUps/PopUpSettings.h"

namespace game {

class PopUp;
class PopUpObject;

/// The pop-up service. Standard pop-ups are presets shown in pooled windows, and answer through a
/// one-shot callback; whole-screen pop-ups have one instance per alias. Every request is served at
/// once: there is no queue. The component sits on the pool object, which lives for the whole run.
class PopUp_Template : public engine::Component {
 public:
  static constexpr auto PoolLocation = "PopUpPrefabs\\PopUpPool";
  static constexpr auto SettingsLocation = "PopUpSettings";
  static constexpr auto AdvancedSettingsLocation = "AdvancedPopUpSettings";
  static constexpr auto OverLoadingScreenCamName = "OverLoadingScreenCam";

  /// Alias to live screen.
  AdvancedPopUpDictionary AdvancedPopUps;

  static inline std::shared_ptr<PopUpSettings> Settings;
  static inline std::shared_ptr<AdvancedPopUpSettings> AdvSettings;
  static inline engine::Handle<engine::Object> PoolGameObject;
  /// Windows by template alias, in the order in which they were made.
  static inline std::map<std::string, std::vector<engine::Handle<PopUpObject>>> PrefabsPool;
  static inline std::map<std::string, int> AmountOfPrefabs;
  static inline bool initializated = false;
  static inline engine::Handle<engine::Camera> AdvPopUpCamera;
  static inline engine::Handle<engine::Camera> AdvOverLoadScreenPopUpCamera;

  /// Makes the pool, loads both settings, and calls `ready` once the pools are built and the
  /// screens have been warmed.
  static void Initialize(std::function<void()> ready);
  /// The service; the first in the loaded scenes when none is stored.
  static engine::Handle<PopUp> i();

  /// Shows the stored preset of the alias with this callback, which replaces the one it held.
  static void ShowPopUp(const std::string& alias, PopUpCallback callback);
  /// A preset without a callback opens nothing.
  static void ShowPopUp(PopUpPreset& preset);
  /// A copy of the stored preset, or a new default one without settings.
  static PopUpPreset GetPreset(const std::string& alias);
  static PopUpObject* GetFreePrefab(const std::string& alias);
  static std::vector<engine::Handle<PopUpObject>>* GetConfigPool(const std::string& alias);
  static PopUpObject* SpawnASinglePrefab(const PopUpPrefab& prefab);

  static void ShowAdvancedPopUp(const std::string& alias);
  static AdvancedPopUp* GetAdvancedPopUp(const std::string& alias);
  static bool IsAdvancedPopUpActive(const std::string& alias);
  static bool IsAdvancedPopUpActive();
  static bool IsStandartPopUpActive();
  static bool IsAnyPopUpActive();
  /// Presses the button of the response in every open window, as a touch would.
  static void CloseAllStandartPopUp(PopUpResponse response);
  static void CloseAllAdvancedPopUps(int ignored = 0);

  /// Loads the settings asset of each kind in the frames to come, and hand it over: null if it is
  /// missing or of another type.
  void SettingsLoader(std::function<void(std::shared_ptr<PopUpSettings>)> loaded);
  void AdvancedSettingsLoader(std::function<void(std::shared_ptr<AdvancedPopUpSettings>)> loaded);
  /// Back closes the open screens that allow it.
  void CloseAllAdvancedPopUps_AndroidBack(bool ignored);
  void InitializeAdvancedPopUps();
  /// Activates every screen that has a camera for one frame, unseen, then calls back.
  void StartRechargeAdvancedPopUps(std::function<void()> callback);

 protected:
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  static void InitializePools();
  /// The preset that the service itself stores for an alias, for it keeps the callback.
  static PopUpPreset* StoredPreset(const std::string& alias);
  static const PopUpPrefab* FindPrefab(const std::string& alias);
  /// Builds the pools and the registry once both settings are in, and warms the screens.
  static void OnAdvancedSettingsLoaded(std::shared_ptr<AdvancedPopUpSettings> loaded);
  static engine::Task WaitUntilReady(std::function<void()> ready);
  engine::Task RechargeAdvancedPopUps(std::function<void()> callback);
  void ListenToBack();

  static inline engine::Handle<PopUp> _local;
  /// What ShowPopUp falls back to when no preset fits.
  static inline PopUpPreset fallback_;
  /// The flow whose Back this listens to.
  engine::Handle<engine::Component> backSource_;
};

}  // namespace game
