#pragma once

#include <memory>
#include <vector>

#include "puzzle/ScriptableBBDD/LevelParameters.h"

namespace game {

/// The numbered levels, from 1 and without gaps.
struct ParamTable_BBDD {
  std::vector<LevelParameters> LevelParameters_list;
};

/// The game's database.
struct ScriptableBBDD {
  /// Null if the database has none.
  std::shared_ptr<ParamTable_BBDD> LevelParameters_Table;
};

}  // namespace game
