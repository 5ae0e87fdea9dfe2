/*
 * Keeps the catalogue of review modules and starts its active entries in list order.
 * AttachInitialization gives a module to the entry of its name; InitializeModules then collects
 * the active entries, and each start reports to OnModuleReady, which calls the caller's callback
 * when the reports match the number expected. ModulesToLoad and ModulesReady hold pointers into
 * Links, so that vector must not be resized or replaced while modules are starting.
 */
#include "daily/RateCheck/RateCheckModules.h"

#include <algorithm>

#include "core/Trace.h"
#include "daily/RateCheck/InAppRateManager.h"
#include "engine/scenes/Resources.h"

namespace game {

void RateCheckModule::AttachToAdInitialization(const std::string& name,
                                               std::shared_ptr<RateCheckModule> module) {
  RateCheckModulesManager::AttachInitialization(name, std::move(module));
}

std::shared_ptr<RateCheckModulesSettings> RateCheckModulesManager::Settings() {
  if (!mySettings) {
    // A load that gives null is not remembered as a result, so the next call tries again.
    mySettings = engine::Resources::Load<RateCheckModulesSettings>(prefsPathFromResources);
  }
  return mySettings;
}

void RateCheckModulesManager::AttachInitialization(const std::string& moduleName,
                                                   std::shared_ptr<RateCheckModule> module) {
  const auto settings = Settings();
  if (!settings || !module) return;
  auto& links = settings->Links;
  const auto link = std::ranges::find(links, moduleName, &RateCheckLink::moduleName);
  if (link != links.end()) {
    // Only the module is set: the entry keeps its stored active flag, which therefore outweighs
    // the module's own IsActive.
    link->module = std::move(module);
    return;
  }
  // The module describes its own entry, so Link() has to be called before the pointer is moved
  // away.
  RateCheckLink own = module->Link();
  own.module = std::move(module);
  links.push_back(std::move(own));
}

void RateCheckModulesManager::InitializeModules(
    std::shared_ptr<RateCheckModulesSettings> settings, std::function<void()> Callback,
    RateCheckManager* manager, std::shared_ptr<RateCheckAppFocusHelper> helper,
    std::function<void(std::string, ZelkorInitParameters::SettingsCallback)> loader) {
  mySettings = std::move(settings);
  // Both lists start empty, so that a repeated start counts its reports from zero.
  ModulesReady.clear();
  ModulesToLoad.clear();
  for (RateCheckLink& link : mySettings->Links) {
    if (link.active) ModulesToLoad.push_back(&link);
  }
  Trace::Log("RateCheck: Initializing Modules now!");
  // A copy, as a module may report ready before the next one starts.
  const auto toLoad = ModulesToLoad;
  for (RateCheckLink* link : toLoad) {
    LoadSingleModule(
        *link, [Callback](RateCheckLink& ready) { OnModuleReady(ready, Callback); }, manager,
        helper, loader);
  }
}

void RateCheckModulesManager::LoadSingleModule(
    RateCheckLink& link, std::function<void(RateCheckLink&)> initCallback,
    RateCheckManager* manager, std::shared_ptr<RateCheckAppFocusHelper> helper,
    std::function<void(std::string, ZelkorInitParameters::SettingsCallback)> loader) {
  // An entry without a module has nothing to start but is still expected in the count, so it
  // reports ready at once.
  if (!link.module) return initCallback(link);
  RateCheckModuleInitParameters parameters;
  parameters.ManagerInstance = manager;
  // The entry is captured by reference, as OnModuleReady compares addresses; it must stay in place
  // until the module reports, which may be after this call.
  parameters.Callback = [&link, initCallback] { initCallback(link); };
  parameters.ScriptableObjectLoaderHelper = std::move(loader);
  parameters.focusHelper = std::move(helper);
  link.module->Initialize(parameters);
}

void RateCheckModulesManager::OnModuleReady(RateCheckLink& link,
                                            const std::function<void()>& Callback) {
  if (std::ranges::find(ModulesReady, &link) != ModulesReady.end()) {
    Trace::LogError("RateCheck: Module " + link.moduleName + " is repeated");
  }
  ModulesReady.push_back(&link);
  Trace::Log("RateCheck: Module " + link.moduleName + " Initialized!");
  // With two active entries the first report makes 1 of 2 and only the second, 2 of 2, calls
  // Callback. The order of the reports does not matter.
  if (ModulesReady.size() == ModulesToLoad.size()) {
    Trace::Log("RateCheck: All Modules initialized!");
    AllModulesFinished = true;
    if (Callback) Callback();
  }
}

void InAppRateModule::Initialize(const RateCheckModuleInitParameters& parameters) {
  // Comes before the report, so that InAppRateManager::Initialized is already set when the rate
  // check is told that the modules are ready.
  InAppRateManager::Initialize(parameters.focusHelper);
  if (parameters.Callback) parameters.Callback();
}

}  // namespace game
