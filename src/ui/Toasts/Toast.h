#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "ui/Toasts/ToastSettings.h"

namespace game {

class ToastObject;

/// Short messages over the game. Each is shown by the phone itself. A pool of in-game toast windows
/// is also built from the settings, ready for use, though no message goes through it.
class Toast : public engine::Component {
 public:
  static constexpr auto Settings_ResourcesLocation = "ToastSettings";
  static constexpr auto Settings_ResourcesLocation2 = "ToastSettings\\ToastSettings";

  static inline std::shared_ptr<ToastSettings> Settings;
  static inline engine::Handle<engine::Object> PoolGameObject;
  static inline std::map<std::string, std::vector<engine::Handle<ToastObject>>> PrefabsPool;
  static inline std::map<std::string, int> AmountOfPrefabs;
  static inline bool initializated = false;

  /// Texts come translated.
  static void ShowToast(const std::string& text);
  /// The alias changes nothing.
  static void ShowToast(const std::string& text, const std::string& alias);

  /// With settings, builds the pool from them; without, loads them first.
  static void Initialize(std::shared_ptr<ToastSettings> settings = nullptr);

  static ToastObject* GetFreePrefab(const std::string& alias);
  static std::vector<engine::Handle<ToastObject>>* GetConfigPool(const std::string& alias);
  static ToastObject* SpawnASinglePrefab(const ToastPrefab& prefab);

 private:
  static void InitializePool();
  engine::Task LoadSettings();
};

}  // namespace game
