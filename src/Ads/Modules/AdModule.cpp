// Placeholders until the ad module system is built.
#include "Ads/Modules/AdModule.h"

namespace game {

AdModuleLink::AdModuleLink(std::string name, bool isActive, AdModuleType moduleType,
                           int moduleOrder)
    : moduleName(std::move(name)), active(isActive), order(moduleOrder), type(moduleType) {}

bool AdModulesContext::IsModulePresent(const std::string&) const { return false; }

void AdModule::GetAdUnitID(AdModuleInitParametersPreInit parameters) {
  if (parameters.Callback) parameters.Callback({});
}

void AdModule::AttachToAdInitialization(const std::string&, std::shared_ptr<AdModule>) {}

}  // namespace game
