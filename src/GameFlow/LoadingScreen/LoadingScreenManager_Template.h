#pragma once

namespace game {

/// What every screen that covers a change of scene shares.
class LoadingScreenManager_Template {
 public:
  /// From the start of a change of scene behind the loading screen until the screen is hidden.
  static inline bool InLoadingScreen = false;
};

}  // namespace game
