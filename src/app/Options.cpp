/*
 * Binds the launch options to CLI11, so that parsing a command line writes straight into an
 * Options. The window size goes through ParseSize first, which turns a bad one into a CLI11
 * validation error instead of storing it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Numbers.h"

namespace app {
namespace {

platform::WindowSize ParseSize(const std::string& text) {
  constexpr auto kSmallest = platform::Window::kSmallest;
  constexpr int kLargest = 8192;
  const std::size_t cross = text.find('x');
  const int width = engine::ParseNumber<int>(text.substr(0, cross)).value_or(0);
  // For "540x960" the cross is at 3, which gives 540 and 960. Without an x, find gives npos, and
  // npos + 1 wraps to 0: the whole text is parsed, nothing throws here, and the npos test below
  // refuses it. A side that is no number goes into the range check as 0.
  const int height = engine::ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (cross == std::string::npos || width < kSmallest.width || height < kSmallest.height ||
      std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, from {0}x{1} to {2}x{2}",
                                                     kSmallest.width, kSmallest.height, kLargest));
  }
  return {width, height};
}

}  // namespace

// The options are bound by reference and filled when the command line is parsed, so `options` has
// to live until then.
void DeclareOptions(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "wordsearch " WORDSEARCH_VERSION);
  commandLine.add_option("LINK", options.link, "A shared puzzle's link")->type_name("");
  commandLine
      .add_option("--data-dir", options.dataFolder,
                  "Where saves go (default: $XDG_DATA_HOME/wordsearch)")
      ->type_name("DIR");
  commandLine.add_option("--device", options.deviceFile, "A JSON file that describes the phone")
      ->type_name("FILE");
  commandLine
      .add_option("--notification", options.notification,
                  "Starts as if the player had opened the notification of this id")
      ->type_name("ID");
  commandLine
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
          "The window's size in pixels (default: 540x960)")
      ->type_name("WxH");
}

}  // namespace app
