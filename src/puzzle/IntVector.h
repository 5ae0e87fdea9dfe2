#pragma once

#include "engine/records/Record.h"

namespace game {

/// A cell of the grid, or a step from one cell to another. Rows are counted downward.
struct IntVector {
  int X = 0;
  int Y = 0;

  bool operator==(const IntVector&) const = default;

  void ListFields(engine::FieldList& list) {
    list("X", X);
    list("Y", Y);
  }
};

}  // namespace game
