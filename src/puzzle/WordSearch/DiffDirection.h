#pragma once

namespace game {

/// A set of the directions in which a puzzle's words may run, one bit for each.
enum class DiffDirection {
  DIR_HORIZONTAL_FW = 1,
  DIR_VERTICAL_FW = 2,
  DIR_DIAGONAL_UP_FW = 4,
  DIR_DIAGONAL_DOWN_FW = 8,
  DIR_HORIZONTAL_BW = 16,
  DIR_VERTICAL_BW = 32,
  DIR_DIAGONAL_DOWN_BW = 64,
  DIR_DIAGONAL_UP_BW = 128,
};

}  // namespace game
