#pragma once

#include <memory>

#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"

namespace game {

struct BBDDManager {
  /// Null until the module "ScriptableBBDD" is ready.
  static inline std::shared_ptr<ScriptableBBDD> BBDD;
};

}  // namespace game
