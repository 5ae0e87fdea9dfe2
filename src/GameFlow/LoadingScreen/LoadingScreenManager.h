#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"

namespace game {

/// The screen that covers a change of scene.
class LoadingScreenManager final : public engine::Component {
 public:
  /// The checks that are run, in this order, before each new scene is shown.
  static inline std::vector<std::function<void()>> WaitForOthers_Starter;
  /// An interstitial is being shown, and what comes after it waits.
  static inline bool WaitInterstitial = false;
  /// What each starter must call, once, when its check is over. It may be unset.
  static inline std::function<void()> WaitForOthers_Finisher;

  /// For the rest of the run.
  static void WaitForOthers_AddStarter(std::function<void()> act) {
    WaitForOthers_Starter.push_back(std::move(act));
  }
};

}  // namespace game
