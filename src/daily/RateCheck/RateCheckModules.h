#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Modules/ZelkorInitializer.h"
#include "core/Time/DateTime.h"
#include "engine/scenes/Settings.h"

namespace game {

class RateCheckManager;
class RateCheckAppFocusHelper;

struct RateCheckModuleInitParameters;
class RateCheckModule;

/// One entry of the catalogue of review modules.
struct RateCheckLink {
  /// Attached at start-up; not stored.
  std::shared_ptr<RateCheckModule> module;
  std::string moduleName;
  bool active = false;
  /// In the saves' binary form.
  std::int64_t updatedAt = 0;
  bool outdated = false;

  RateCheckLink() = default;
  RateCheckLink(std::string name, bool isActive)
      : moduleName(std::move(name)), active(isActive), updatedAt(DateTime::Now().ToBinary()) {}

  DateTime UpdatedAt() const { return DateTime::FromBinary(updatedAt); }
  void UpdatedAt(DateTime time) { updatedAt = time.ToBinary(); }

  void ListFields(engine::FieldList& list) {
    list("moduleName", moduleName);
    list("active", active);
    list("updatedAt", updatedAt);
    list("outdated", outdated);
  }
};

/// A way of asking for a rating that the rate check can start.
class RateCheckModule {
 public:
  virtual ~RateCheckModule() = default;

  virtual std::string ModuleName() const = 0;
  virtual bool IsActive() const = 0;
  virtual RateCheckLink Link() const = 0;
  /// Must lead to `parameters.Callback`.
  virtual void Initialize(const RateCheckModuleInitParameters& parameters) = 0;

  static void AttachToAdInitialization(const std::string& name,
                                       std::shared_ptr<RateCheckModule> module);
};

struct RateCheckModuleInitParameters {
  RateCheckManager* ManagerInstance = nullptr;
  std::function<void()> Callback;
  std::function<void(std::string, ZelkorInitParameters::SettingsCallback)>
      ScriptableObjectLoaderHelper;
  std::shared_ptr<RateCheckAppFocusHelper> focusHelper;
};

/// The catalogue of review modules, in the order in which they start.
class RateCheckModulesSettings final : public engine::Settings {
 public:
  static constexpr auto pathFromResources = "RateModules";
  static constexpr auto AssetLocation = "assets/settings/RateModules.json";

  std::vector<RateCheckLink> Links;

  void ListFields(engine::FieldList& list) override { list("Links", Links); }
};

/// Starts the active review modules and tells the rate check once all are ready.
class RateCheckModulesManager {
 public:
  static constexpr auto prefsPathFromResources = "RateModules";

  static inline std::shared_ptr<RateCheckModulesSettings> mySettings;
  static inline bool AllModulesFinished = false;
  static inline std::vector<RateCheckLink*> ModulesReady;
  static inline std::vector<RateCheckLink*> ModulesToLoad;

  /// The catalogue, read at first use.
  static std::shared_ptr<RateCheckModulesSettings> Settings();
  /// Gives the module to its entry of the catalogue, or adds its own entry.
  static void AttachInitialization(const std::string& moduleName,
                                   std::shared_ptr<RateCheckModule> module);
  static void InitializeModules(
      std::shared_ptr<RateCheckModulesSettings> settings, std::function<void()> Callback,
      RateCheckManager* manager, std::shared_ptr<RateCheckAppFocusHelper> helper,
      std::function<void(std::string, ZelkorInitParameters::SettingsCallback)> loader);
  static void LoadSingleModule(
      RateCheckLink& link, std::function<void(RateCheckLink&)> initCallback,
      RateCheckManager* manager, std::shared_ptr<RateCheckAppFocusHelper> helper,
      std::function<void(std::string, ZelkorInitParameters::SettingsCallback)> loader);

 private:
  static void OnModuleReady(RateCheckLink& link, const std::function<void()>& Callback);
};

/// The store's own prompt, inside the game.
class InAppRateModule final : public RateCheckModule {
 public:
  static constexpr auto Name = "InAppRate";
  static constexpr bool isActive = true;

  static void AttachToInitialization() {
    AttachToAdInitialization(Name, std::make_shared<InAppRateModule>());
  }

  std::string ModuleName() const override { return Name; }
  bool IsActive() const override { return isActive; }
  RateCheckLink Link() const override { return RateCheckLink(Name, isActive); }
  void Initialize(const RateCheckModuleInitParameters& parameters) override;
};

}  // namespace game
