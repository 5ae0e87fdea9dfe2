/*
 * Hands the module's ready callback to NewVersionManager, which decides when to call it.
 */
#include "services/NewVersion/NewVerPopUpInitalizer.h"

#include "services/NewVersion/NewVersionManager.h"

namespace game {

void NewVerPopUpInitalizer::Initialize(const ZelkorInitParameters& parameters) {
  NewVersionManager::CheckNewVersion(parameters.Callback);
}

}  // namespace game
