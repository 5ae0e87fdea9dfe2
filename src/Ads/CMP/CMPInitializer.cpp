/*
 * Starts consent handling by passing the module's start callback straight to the manager.
 */
#include "Ads/CMP/CMPInitializer.h"

#include "Ads/CMP/ZelkorCMPManager.h"

namespace game {

void CMPInitializer::Initialize(const ZelkorInitParameters& parameters) {
  ZelkorCMPManager::InitializeCMP(parameters.Callback);
}

}  // namespace game
