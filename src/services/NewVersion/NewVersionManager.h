#pragma once

#include "core/Trace.h"

namespace game {

/// Whether to show what is new in this version at the next start-up check.
class NewVersionManager {
 public:
  static inline bool ShowPopUp = false;

  static void ShowNewVersionPopUp() {
    ShowPopUp = true;
    Trace::Log("Ads: IntInit ShowInitInterstitial = NewVersion is now False");
  }
};

}  // namespace game
