/*
 * Creates the gift manager, loads its settings and runs a first readiness check before reporting
 * ready. Settings that fail to load are replaced by defaults, so the module's start does not hang
 * on them.
 */
#include "daily/DailyGift/DailyGiftInitialize.h"

#include "core/Trace.h"
#include "daily/DailyGift/DailyGiftManager.h"

namespace game {

void DailyGiftInitialize::Initialize(const ZelkorInitParameters& parameters) {
  const engine::Handle<DailyGiftManager> manager(parameters.gameObject->Add<DailyGiftManager>());
  if (!parameters.ScriptableObjectLoaderHelper) return;
  const auto ready = parameters.Callback;
  parameters.ScriptableObjectLoaderHelper(
      DailyGiftManager_Template::prefsPathFromResources,
      [manager, ready](std::shared_ptr<engine::Settings> loaded) {
        // The manager may be gone by the time the settings arrive; the loader still has to hear
        // that this module is done.
        if (!manager) return ready();
        auto settings = std::dynamic_pointer_cast<DailyGiftSettings>(loaded);
        if (!settings) {
          // The defaults serve, so that the game still starts; the error names what to mend.
          Trace::LogError(loaded ? "DailyGift: \"DailyGiftSettings\" are of another type"
                                 : "DailyGift: \"DailyGiftSettings\" are missing");
          settings = std::make_shared<DailyGiftSettings>();
        }
        // Settings go in before the check, which reads the rule and the period from them.
        manager->Initialize(std::move(settings));
        manager->IsGiftReady([ready](bool) { ready(); });
      });
}

}  // namespace game
