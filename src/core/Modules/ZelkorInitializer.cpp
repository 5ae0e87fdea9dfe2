/*
 * Passes a module's initializer on to the loader from here, since the two headers would otherwise
 * include each other.
 */
#include "core/Modules/ZelkorInitializer.h"

#include "core/Modules/ZelkorController.h"

namespace game {

void ZelkorInitializer::AttachToZelkorInitialization(
    const std::string& name, std::shared_ptr<ZelkorInitializer> initializer) {
  ZelkorController::AttachInitialization(name, std::move(initializer));
}

}  // namespace game
