#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/desktop/FolderLock.h"

namespace app {

/// The game, up to the point where its first frame can run. The window and the driver both run this
/// one, and a process has no other.
class Game {
 public:
  /// The screen must have its size already. Throws if the assets, the device file or the data
  /// folder are unusable, or if another process has that folder.
  explicit Game(const Options& options);

  engine::Engine& Engine() { return engine_; }

 private:
  /// Outlives the engine, whose last hooks may save.
  std::optional<platform::FolderLock> dataFolder_;
  engine::Engine engine_;
};

}  // namespace app
