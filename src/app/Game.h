#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/LinkHandOver.h"

namespace app {

/// The game, up to the point where its first frame can run. The window and the driver both run this
/// one, and a process has no other.
class Game {
 public:
  /// The screen must have its size already. Throws if the assets, the device file or the data
  /// folder are unusable, or if another process has that folder.
  explicit Game(const Options& options);

  engine::Engine& Engine() { return engine_; }

  /// Where the options keep the saves.
  static std::filesystem::path DataFolder(const Options& options);

 private:
  /// Outlives the engine, whose last hooks may save.
  std::optional<platform::FolderLock> dataFolder_;
  /// A second launch on the folder gives its link here.
  std::optional<platform::LinkHandOver> handOver_;
  engine::Engine engine_;
};

}  // namespace app
