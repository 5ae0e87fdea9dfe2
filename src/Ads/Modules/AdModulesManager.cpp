/*
 * Keeps the one list of ad modules in use and runs it through its phases: modules are attached to
 * their entries by name, asked together for ad unit ids, then started group by group. Both later
 * phases replace the shared static settings_ with the settings they are given, so an attached
 * module takes part only if those settings hold its entry. Modules answer through callbacks, at
 * once or later, and each phase counts the answers in a shared block that the callbacks keep
 * alive. Entries without a module and missing settings still lead to the final callback.
 */
#include "Ads/Modules/AdModulesManager.h"

#include <algorithm>
#include <array>

#include "Ads/Modules/AdModulesSettings.h"
#include "core/Trace.h"
#include "engine/scenes/Resources.h"

namespace game {

/// One start of the modules: its groups, in the order in which they start.
struct AdModulesManager::Start {
  std::vector<std::vector<AdModuleLink>> groups;
  std::function<void()> callback;
  AdManager* manager = nullptr;
  AdSettingsLoader loader;
  std::shared_ptr<AdModulesContext> context;
};

namespace {

// The sequence of this array is the starting sequence of the groups. NoInit is absent, so entries
// of that type are never started.
constexpr std::array kGroups{AdModuleType::MediationExtra, AdModuleType::AdFormat,
                             AdModuleType::Extras1, AdModuleType::Extras2};

// The context points into the settings instead of copying the list, so it is valid only while
// those settings live; settings_ holds them until it is replaced.
std::shared_ptr<AdModulesContext> ContextOver(AdModulesSettings& settings) {
  auto context = std::make_shared<AdModulesContext>();
  context->TotalList = &settings.Links;
  return context;
}

}  // namespace

std::shared_ptr<AdModulesSettings> AdModulesManager::mySettings() {
  if (!settings_) settings_ = engine::Resources::Load<AdModulesSettings>(prefsPathFromResources);
  return settings_;
}

void AdModulesManager::AttachInitialization(const std::string& moduleName,
                                            std::shared_ptr<AdModule> module) {
  const auto settings = mySettings();
  if (!settings || !module) return;
  auto& links = settings->Links;
  const auto link = std::ranges::find(links, moduleName, &AdModuleLink::moduleName);
  if (link != links.end()) {
    // A listed entry keeps its own active flag, type and order; only the module is filled in, so
    // the list overrules the module's defaults.
    link->module = std::move(module);
    return;
  }
  AdModuleLink own = module->Link();
  own.module = std::move(module);
  links.push_back(std::move(own));
}

void AdModulesManager::GetAdUnitIDs(std::shared_ptr<AdModulesSettings> settings,
                                    std::function<void(std::vector<std::string>)> callback,
                                    AdManager* manager, AdSettingsLoader loader) {
  settings_ = std::move(settings);
  ModulesReady.clear();
  if (!settings_) {
    if (callback) callback({});
    return;
  }
  const auto context = ContextOver(*settings_);

  // The modules are gathered before any is called, because the number of answers to wait for must
  // be known first.
  std::vector<std::shared_ptr<AdModule>> asked;
  for (const AdModuleLink& link : settings_->Links) {
    if (link.active && link.type != AdModuleType::NoInit && link.module)
      asked.push_back(link.module);
  }
  // Nobody to wait for: the ad service starts with no ids rather than never.
  if (asked.empty()) {
    if (callback) callback({});
    return;
  }

  struct Collection {
    std::size_t pending;
    std::vector<std::string> ids;
    std::function<void(std::vector<std::string>)> callback;
  };
  // The count starts at its full value, so modules that answer inside GetAdUnitID cannot end the
  // collection early: with three modules it goes 3, 2, 1, 0 and the callback runs on the last
  // step.
  const auto collection =
      std::make_shared<Collection>(Collection{asked.size(), {}, std::move(callback)});
  const auto answer = [collection](std::vector<std::string> ids) {
    // Ids are joined in the order of the answers, not of the list, and duplicates stay.
    collection->ids.insert(collection->ids.end(), ids.begin(), ids.end());
    // The test for zero comes first because the count is unsigned: an answer after the last would
    // otherwise wrap it around.
    if (collection->pending == 0 || --collection->pending != 0) return;
    if (collection->callback) collection->callback(collection->ids);
  };
  for (const auto& module : asked) {
    module->GetAdUnitID({.ManagerInstance = manager,
                         .Callback = answer,
                         .ScriptableObjectLoaderHelper = loader,
                         .Context = context});
  }
}

void AdModulesManager::InitializeModules(std::shared_ptr<AdModulesSettings> settings,
                                         std::function<void()> callback, AdManager* manager,
                                         AdSettingsLoader loader) {
  settings_ = std::move(settings);
  ModulesReady.clear();
  ModulesToLoad.clear();
  AllModulesFinished = false;
  const auto start = std::make_shared<Start>();
  start->callback = std::move(callback);
  start->manager = manager;
  start->loader = std::move(loader);
  // Without settings there are no groups, and LaunchNextOrder goes straight to the callback.
  if (settings_) {
    start->context = ContextOver(*settings_);
    for (const AdModuleLink& link : settings_->Links) {
      if (link.active) ModulesToLoad.push_back(link.moduleName);
    }
    for (const AdModuleType type : kGroups) {
      auto& group = start->groups.emplace_back();
      for (const AdModuleLink& link : settings_->Links) {
        if (link.active && link.type == type) group.push_back(link);
      }
      // Lower orders launch first and equal ones keep their list order: orders 10, 1, 10 become 1,
      // 10, 10. This fixes only the sequence of the calls, as no module waits for another of its
      // group.
      std::ranges::stable_sort(group, {}, &AdModuleLink::order);
    }
  }
  Trace::Log("Ads: Initializing Modules now!");
  LaunchNextOrder(-1, start);
}

void AdModulesManager::LaunchNextOrder(int currentOrder, std::shared_ptr<Start> start) {
  // Empty groups are passed over, since no module in them would ever report. With group sizes 0,
  // 2, 0, 1 the calls go from -1 to group 1, then to 3, then to the end.
  int order = currentOrder + 1;
  while (order < static_cast<int>(start->groups.size()) && start->groups[order].empty()) ++order;
  if (order >= static_cast<int>(start->groups.size())) {
    Trace::Log("Ads: All Modules Initialized!");
    AllModulesFinished = true;
    if (start->callback) start->callback();
    return;
  }

  // The next group may start, and even end, inside the last of these calls: each group keeps
  // its own count, and the links are walked in a copy.
  const std::vector<AdModuleLink> group = start->groups[order];
  const auto pending = std::make_shared<std::size_t>(group.size());
  // The count falls even when the name is no longer in ModulesToLoad, so the two public lists only
  // mirror progress and do not steer it. Holding `start` here keeps the groups and the final
  // callback alive until the last report.
  const auto ready = [order, start, pending](std::string name) {
    const auto waiting = std::ranges::find(ModulesToLoad, name);
    if (waiting != ModulesToLoad.end()) {
      ModulesToLoad.erase(waiting);
      ModulesReady.push_back(std::move(name));
    }
    if (*pending == 0 || --*pending != 0) return;
    LaunchNextOrder(order, start);
  };
  for (const AdModuleLink& link : group) LoadSingleModule(link, ready, *start);
}

void AdModulesManager::LoadSingleModule(const AdModuleLink& link,
                                        std::function<void(std::string)> initCallback,
                                        const Start& start) {
  // An entry to which no module was attached counts as ready, or its group would never finish.
  if (!link.module) return initCallback(link.moduleName);
  link.module->Initialize(
      {.ManagerInstance = start.manager,
       .Callback = [initCallback, name = link.moduleName] { initCallback(name); },
       .ScriptableObjectLoaderHelper = start.loader,
       .Context = start.context});
}

}  // namespace game
