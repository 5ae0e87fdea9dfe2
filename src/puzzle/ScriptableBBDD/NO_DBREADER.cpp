#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

#include "engine/base/Random.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"

namespace game::NO_DBREADER {
namespace {

const ParamTable_BBDD* LevelTable() {
  return BBDDManager::BBDD ? BBDDManager::BBDD->LevelParameters_Table.get() : nullptr;
}

}  // namespace

int GetMaxLevel() {
  const ParamTable_BBDD* table = LevelTable();
  return table ? static_cast<int>(table->LevelParameters_list.size()) : -1;
}

std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID) {
  const ParamTable_BBDD* table = LevelTable();
  if (!table) return std::nullopt;
  std::vector<int> levels;
  for (const LevelParameters& row : table->LevelParameters_list) {
    if (row.ParentLevel == tile_ID) levels.push_back(row.ID);
  }
  return levels;
}

int RandomSeed(int maxRange) { return engine::Random::Shared().Next(1, maxRange); }

}  // namespace game::NO_DBREADER
