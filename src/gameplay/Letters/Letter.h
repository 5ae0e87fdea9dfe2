#pragma once

#include "engine/objects/Component.h"

namespace game {

/// The view of one cell of the board, and the source of every selection.
class Letter : public engine::Component {
 public:
  /// A selection is being drawn.
  static inline bool Dragging = false;

  /// Ends the selection in progress, if any, as a cut-off drag.
  static void Force_EndDrag();
};

}  // namespace game
