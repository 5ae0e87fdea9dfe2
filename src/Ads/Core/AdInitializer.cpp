/*
 * Chains two loads, the ad settings and then the module settings, and starts the manager from
 * inside the second callback, so the set-up needs both to have answered.
 */
#include "Ads/Core/AdInitializer.h"

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModulesSettings.h"

namespace game {

void AdInitializer::Initialize(const ZelkorInitParameters& parameters) {
  const engine::Handle<AdManager> manager(parameters.gameObject->Add<AdManager>());
  const auto loader = parameters.ScriptableObjectLoaderHelper;
  if (!loader) return;
  const auto ready = parameters.Callback;
  loader(AdManager_Template::prefsPathFromResources,
         [manager, ready, loader](std::shared_ptr<engine::Settings> settings) {
           loader(AdModulesSettings::fileName,
                  [manager, ready, loader, settings](std::shared_ptr<engine::Settings> modules) {
                    // The object may be gone by the time both loads have answered, so the handle
                    // is tested first.
                    if (manager) manager->Initialize(settings, modules, ready, loader);
                  });
         });
}

}  // namespace game
