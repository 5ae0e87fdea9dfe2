#pragma once

#include <compare>

#include "engine/records/Record.h"

namespace game {

/// A cell of the grid, or a step from one cell to another. Rows are counted downward.
struct IntVector {
  int X = 0;
  int Y = 0;

  /// The order means nothing; it lets a cell be a key.
  auto operator<=>(const IntVector&) const = default;

  void ListFields(engine::FieldList& list) {
    list("X", X);
    list("Y", Y);
  }
};

}  // namespace game
