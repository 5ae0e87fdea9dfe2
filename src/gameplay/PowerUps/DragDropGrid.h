#pragma once

namespace game {

/// The power-up icon that is dragged onto the board. Until the power-ups arrive there is none, so
/// nothing is ever being dragged.
class DragDropGrid {
 public:
  static inline bool dragging = false;

  /// Cancels the drag in progress.
  static void ForceStop() { dragging = false; }
};

}  // namespace game
