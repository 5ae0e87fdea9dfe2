/*
 * Loads the localization settings, then starts the translation service with them and the profile's
 * language. The flow and its profile are looked up inside the callback, so once the settings have
 * arrived. Readiness is reported last, on both branches.
 */
#include "ui/Localization/LocalizationInitializer.h"

#include "GameFlow/GameFlow_Template.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {

void LocalizationInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.LoadSettings<LocalizationPrefs>(
      LocalizationPrefs::ResourceName,
      [ready = parameters.Callback](std::shared_ptr<LocalizationPrefs> prefs) {
        const engine::Handle<GameFlow_Template> flow = GameFlow_Template::i();
        const std::shared_ptr<Profile> profile = flow ? flow->Profile : nullptr;
        if (!profile) {
          // Without a profile the language is chosen as for a new one, and kept nowhere.
          Localization::Initialize(prefs, Language::Unknown, true, {});
        } else {
          // The lambda shares ownership of the profile, which therefore lives as long as the
          // callback does. The language is set before Save so that the save includes it.
          Localization::Initialize(prefs, profile->Settings.ChosenLanguage, profile->NewProfile,
                                   [profile](Language language) {
                                     profile->Settings.ChosenLanguage = language;
                                     profile->Save();
                                   });
        }
        ready();
      });
}

}  // namespace game
