#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ads/Modules/AdModule.h"

namespace game {

class AdModulesSettings;

/// Runs the ad modules for the ad manager: first it asks them which ad unit ids the ad service must
/// start with, then, once the service has started, it starts them group by group.
class AdModulesManager {
 public:
  static constexpr auto prefsPathFromResources = "AdModules";

  /// The module list in use; loaded by name when first read without one.
  static std::shared_ptr<AdModulesSettings> mySettings();

  // How the latest start stands. Nothing reads it; it tells a developer which module holds it up.
  static inline std::vector<std::string> ModulesToLoad;
  static inline std::vector<std::string> ModulesReady;
  static inline bool AllModulesFinished = false;

  /// At program load: the entry of that name gets the module; without one, the module's own entry
  /// is appended to the list.
  static void AttachInitialization(const std::string& moduleName, std::shared_ptr<AdModule> module);

  /// Asks every active module of a start group for its ad unit ids, and answers them all together
  /// once each has answered; at once when no module is asked.
  static void GetAdUnitIDs(std::shared_ptr<AdModulesSettings> settings,
                           std::function<void(std::vector<std::string>)> callback,
                           AdManager* manager, AdSettingsLoader loader);
  /// Starts the active modules group by group, the modules of a group side by side; the next group
  /// starts once each module of the one before has reported ready, and `callback` runs after the
  /// last.
  static void InitializeModules(std::shared_ptr<AdModulesSettings> settings,
                                std::function<void()> callback, AdManager* manager,
                                AdSettingsLoader loader);

 private:
  struct Start;

  static void LaunchNextOrder(int currentOrder, std::shared_ptr<Start> start);
  static void LoadSingleModule(const AdModuleLink& link,
                               std::function<void(std::string)> initCallback, const Start& start);

  static inline std::shared_ptr<AdModulesSettings> settings_;
};

}  // namespace game
