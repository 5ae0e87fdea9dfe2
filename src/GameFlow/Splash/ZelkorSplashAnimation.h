#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/objects/Component.h"

namespace game {

/// What the splash's video and its button share: a fade of any value that counts the game's frame
/// time.
class ZelkorSplashAnimation : public engine::Component {
 public:
  /// Sets `from` at once, then a step further each frame, and `to` after `time` seconds exactly;
  /// then calls `done`, if given.
  engine::Task animateAlphaSetFunc(float from, float to, float time, std::function<void(float)> set,
                                   std::function<void()> done = {});

  static engine::Color colorAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
};

}  // namespace game
