#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

namespace app {

/// The game, up to the point where its first frame can run. The window and the driver both run this
/// one, and a process has no other.
class Game {
 public:
  /// The screen must have its size already. Throws if the assets or the device file are unusable.
  explicit Game(const Options& options);

  engine::Engine& Engine() { return engine_; }

 private:
  engine::Engine engine_;
};

}  // namespace app
