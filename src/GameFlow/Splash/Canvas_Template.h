#pragma once

#include "core/Singleton.h"

namespace game {

/// The splash's canvas, whose animation plays while the data loads.
class Canvas_Template final : public Singleton<Canvas_Template> {
 public:
  /// Set once the animation has ended, or at once when the canvas has none.
  static inline bool AnimationFinished = false;

  /// Sets the animator's "start"; without an animator there is nothing to wait for.
  void StartSplashAnimation();
  /// Called by the animation as it ends.
  void FinishAnimation() { AnimationFinished = true; }

  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
