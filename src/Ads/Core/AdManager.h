#pragma once

#include <string>

#include "Ads/Core/AdManager_Template.h"

namespace game {

/// The ads of the game. Until its module exists no banner is ever on the screen and no ad is shown;
/// the screens still tell it where the player is, by name.
class AdManager : public AdManager_Template {
 public:
  /// The screen that the pacing counts the player as being on, and the one before it.
  static inline std::string CURRENT_SCENE;
  static inline std::string LAST_SCENE;
  /// The app left the foreground for an ad.
  static inline bool MinimizedForAd = false;

  /// The default banner is there and says that it is shown.
  static bool Banner_Shown() { return false; }
  static void Banner_Hide() {}
  static void Banner_Show(bool /*forced*/ = false) {}

  /// The player moves to `screen`; `checks` are the pacing steps to run on the way. Answers whether
  /// an interstitial was shown on the way, which without ads is never.
  static bool AdCheck_SetScene(const std::string& screen, int /*checks*/) {
    LAST_SCENE = CURRENT_SCENE;
    CURRENT_SCENE = screen;
    return false;
  }
  static bool AdCheck_SetToLastScene(int checks) { return AdCheck_SetScene(LAST_SCENE, checks); }
  struct AdCheckResult {
    /// An interstitial would be shown.
    bool Check = false;
  };
  /// Runs the pacing steps for the way to `screen` without showing anything; with no ads there is
  /// never an interstitial to show.
  static AdCheckResult AdCheck_PreCheck(const std::string& /*screen*/, int /*checks*/) {
    return {};
  }
  /// Restarts the clocks between interstitials.
  static void FireTimersReset() {}
};

}  // namespace game
