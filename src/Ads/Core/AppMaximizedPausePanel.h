#pragma once

namespace game {

/// The ad that may greet a player who comes back to the game. Until it exists, a return to the
/// game is the pause screen's to handle.
class AppMaximizedPausePanel {
 public:
  static bool MinimizingTriggersNormalPause() { return true; }
};

}  // namespace game
