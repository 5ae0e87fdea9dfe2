/*
 * Loads the version settings from their resource location and stores them in the static
 * VersionCode::settings. The callback is captured by value and called last, so whoever waits for
 * it finds the settings already set.
 */
#include "core/BasicTools/BasicInitializers.h"

#include "services/Version/VersionCode.h"

namespace game {

void BasicToolsInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.LoadSettings<VersionCodeSettings>(VersionCodeSettings::ResourcesLocation,
                                               [ready = parameters.Callback](auto settings) {
                                                 VersionCode::settings = settings;
                                                 ready();
                                               });
}

}  // namespace game
