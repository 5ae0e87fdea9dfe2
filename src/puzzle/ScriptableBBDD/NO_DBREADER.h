#pragma once

#include <optional>
#include <vector>

namespace game::NO_DBREADER {

/// The number of levels; -1 without a level table.
int GetMaxLevel();
/// The IDs of a tile's levels, in the table's order; nothing without a level table.
std::optional<std::vector<int>> GetLevelsAtTile(int tile_ID);

/// From 1 to `maxRange` - 1, by the shared generator.
int RandomSeed(int maxRange);

}  // namespace game::NO_DBREADER
