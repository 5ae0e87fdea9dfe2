#pragma once

#include <memory>

#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"

namespace game {

struct BBDDManager {
  /// The resource name of the database.
  static constexpr auto prefsPathFromResources = "BBDD/BBDD";

  /// Null until the module "ScriptableBBDD" is ready. Never changed after that.
  static inline std::shared_ptr<ScriptableBBDD> BBDD;

  /// Makes the database's maps, then hands it out. Null hands out nothing.
  static void Initialize(std::shared_ptr<ScriptableBBDD> bbdd) {
    if (bbdd) bbdd->Initialize();
    BBDD = std::move(bbdd);
  }
};

}  // namespace game
