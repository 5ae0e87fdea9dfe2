#pragma once

namespace game {

/// The ads of the game. Until its module exists, no banner is ever on the screen.
class AdManager {
 public:
  /// The default banner is there and says that it is shown.
  static bool Banner_Shown() { return false; }
};

}  // namespace game
