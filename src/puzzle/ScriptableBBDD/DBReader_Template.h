#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

namespace game {

/// What the rest of the game asks of the database.
class DBReader_Template {
 public:
  virtual ~DBReader_Template() = default;

  /// Read by nothing.
  std::string languagePSufix;
  /// A packaged database file, which nothing reads.
  virtual std::string_view DB_FILENAME() const = 0;

  static int GetMaxLevel() { return NO_DBREADER::GetMaxLevel(); }
  static int GetMaxTile() { return NO_DBREADER::GetMaxTile(); }
  static std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID) {
    return NO_DBREADER::GetLevelsAtTile(tile_ID);
  }
  /// Levels lie five to a tile, counted from the level before: the level's place in its tile from
  /// 1, the tile from 1, and 5. Levels 1 and 2 are both the first of tile 1, and 6 is its last.
  static std::array<int, 3> GetRelativeLevelAndTile(int levelID);

  /// Calls back; the module "ScriptableBBDD" loads the database.
  static void Initialize(const engine::Handle<engine::Object>& host,
                         const std::function<void()>& callback);
};

}  // namespace game
