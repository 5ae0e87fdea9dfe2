/*
 * Loads the theme list and hands it to ThemeManager before reporting ready, so that whoever waits
 * for the callback finds the manager already initialised.
 */
#include "ui/Themes/ThemeInitializer.h"

#include "ui/Themes/ThemeManager.h"
#include "ui/Themes/ThemeTMPMaterialsManager.h"

namespace game {

void ThemeInitializer::Initialize(const ZelkorInitParameters& parameters) {
  if (parameters.ScriptableObjectLoaderHelper) {
    parameters.LoadSettings<ThemeDic>(ThemeDic::prefsPathFromResources,
                                      [ready = parameters.Callback](auto dic) {
                                        ThemeManager::Init(dic);
                                        if (ready) ready();
                                      });
  }
  // Stands outside the callback, so it must not count on the list being loaded.
  ThemeTMPMaterialsManager::Initialize();
}

}  // namespace game
