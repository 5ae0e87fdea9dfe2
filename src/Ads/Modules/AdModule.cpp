/*
 * Holds the shared pieces of the ad modules: dated list entries, lookup by name, a default id
 * answer and attachment.
 */
#include "Ads/Modules/AdModule.h"

#include <algorithm>

#include "Ads/Modules/AdModulesManager.h"

namespace game {

AdModuleLink::AdModuleLink(std::string name, bool isActive, AdModuleType moduleType,
                           int moduleOrder)
    : moduleName(std::move(name)),
      active(isActive),
      order(moduleOrder),
      type(moduleType),
      updatedAt(DateTime::Now().ToBinary()) {}

bool AdModulesContext::IsModulePresent(const std::string& moduleName) const {
  if (!TotalList) return false;
  const auto link = std::ranges::find(*TotalList, moduleName, &AdModuleLink::moduleName);
  // With an inactive entry followed by an active one of the same name, the answer is false.
  return link != TotalList->end() && link->active;
}

void AdModule::GetAdUnitID(AdModuleInitParametersPreInit parameters) {
  // An empty list is still an answer, so a caller that waits for the callback can go on.
  if (parameters.Callback) parameters.Callback({});
}

void AdModule::AttachToAdInitialization(const std::string& name, std::shared_ptr<AdModule> module) {
  AdModulesManager::AttachInitialization(name, std::move(module));
}

}  // namespace game
