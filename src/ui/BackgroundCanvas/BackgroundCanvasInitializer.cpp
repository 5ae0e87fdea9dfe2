/*
 * Loads the background settings, then adds a manager to the loader's object if that still exists,
 * and calls the ready callback last, whether or not it does.
 */
#include "ui/BackgroundCanvas/BackgroundCanvasInitializer.h"

#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace game {

void BackgroundCanvasInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.LoadSettings<BackgroundCanvasSettings>(
      BackgroundCanvasSettings::prefsPathFromResources,
      [host = parameters.gameObject, ready = parameters.Callback](auto settings) {
        if (host) host->Add<BackgroundCanvasManager>().Initialize(std::move(settings));
        if (ready) ready();
      });
}

}  // namespace game
