#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/Window.h"

namespace CLI {
class App;
}

namespace app {

/// How one launch of the game is set up.
struct Options {
  /// Empty for the user's own.
  std::filesystem::path dataFolder;
  /// Empty for none.
  std::filesystem::path deviceFile;
  std::optional<platform::WindowSize> size;
  /// Empty for none.
  std::string link;
  /// The id of a notification to start as if the player had opened it; none for a plain start.
  std::optional<int> notification;
  /// A folder of assets that take the place of the game's own; empty for none.
  std::filesystem::path extraAssets;
  std::string firstScene = "Splash";
};

/// Adds the game's options to a command line, to be read into `options`.
void DeclareOptions(CLI::App& commandLine, Options& options);

}  // namespace app
