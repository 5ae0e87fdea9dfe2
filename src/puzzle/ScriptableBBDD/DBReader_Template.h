#pragma once

#include <optional>
#include <vector>

#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

namespace game {

/// What the rest of the game asks of the database.
class DBReader_Template {
 public:
  static int GetMaxLevel() { return NO_DBREADER::GetMaxLevel(); }
  static std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID) {
    return NO_DBREADER::GetLevelsAtTile(tile_ID);
  }
};

}  // namespace game
