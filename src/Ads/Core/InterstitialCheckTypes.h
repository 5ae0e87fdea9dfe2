#pragma once

#include <string>

namespace game {

/// The steps of an interstitial check, as flags that a check is given as an int.
struct CheckStepParameters {
  enum : int {
    none = 0,
    /// The change of screen must have a check point that the player's level reaches.
    Point = 1,
    /// The player must not have no-ads.
    NoAds = 2,
    /// Asks the chosen unit to load, and with Show to show.
    Load = 4,
    /// The time since the last interstitial must have passed.
    Time = 8,
    /// Loads, but never shows, when the time has not passed.
    LoadAfterNoTime = 16,
    Show = 32,
  };
};

enum class CheckPointResult { none = 0, Static = 1, Video = 2 };

/// The step that ended a check; none when an interstitial was shown.
enum class CheckFailedEnum {
  none = 0,
  PointFailed = 1,
  NoAdsIsActive = 2,
  LoadStepMissing = 3,
  AdWasNotLoaded = 4,
  TimeHasNotYetPass = 5,
  ShowStepMissing = 6,
  ErrorInstanceNull = 7,
  AdManagerNotInitialized = 8,
};

/// What came of asking the chosen unit to load.
enum class CheckTimeResult { Shown = 0, NotLoaded = 1, InstanceNull = 4, NotShownAfterLoad = 5 };

/// "shown", "noVid", "null", "noShow"; the number for anything else.
inline std::string CheckTimeToString(CheckTimeResult result) {
  switch (result) {
    case CheckTimeResult::Shown:
      return "shown";
    case CheckTimeResult::NotLoaded:
      return "noVid";
    case CheckTimeResult::InstanceNull:
      return "null";
    case CheckTimeResult::NotShownAfterLoad:
      return "noShow";
  }
  return std::to_string(static_cast<int>(result));
}

}  // namespace game
