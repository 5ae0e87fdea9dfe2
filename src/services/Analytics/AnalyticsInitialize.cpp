/*
 * Brings analytics up in two modules. The first adds the component and hands it the settings once
 * they are loaded; the second finds that component again and starts the session milestones from
 * remote configuration. Both report to the loader through its callback.
 */
#include "services/Analytics/AnalyticsInitialize.h"

#include "services/Analytics/Analytics.h"
#include "services/Analytics/AnalyticsSessionRCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void AnalyticsInitialize::Initialize(const ZelkorInitParameters& parameters) {
  const engine::Handle<Analytics> analytics = parameters.gameObject->Add<Analytics>();
  parameters.ScriptableObjectLoaderHelper(
      AnalyticsSettings::ResourcesLocation,
      [analytics, ready = parameters.Callback](std::shared_ptr<engine::Settings> settings) {
        // The component may be gone when the settings arrive; `ready` is called either way.
        if (analytics) analytics->Initialize(std::move(settings));
        ready();
      });
}

void AnalyticsSessionInitialize::Initialize(const ZelkorInitParameters& parameters) {
  const auto settings = RemoteConfigManager::Analytics_Session_Settings();
  if (const auto analytics = Analytics_Template::i()) {
    if (auto* game = dynamic_cast<Analytics*>(analytics.Get())) {
      game->StartTimer(settings);
      game->SetAmountOfSessions(settings);
    }
  }
  parameters.Callback();
}

}  // namespace game
