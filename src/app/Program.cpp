#include "app/Program.h"

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "core/Trace.h"
#include "engine/base/Log.h"
#include "platform/desktop/LinkHandOver.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/Speakers.h"

namespace app {
namespace {

void Print(engine::Log::Level level, const std::string& message) {
  const bool error = level == engine::Log::Level::Error;
  std::fprintf(stderr, "wordsearch: %s: %s\n", error ? "error" : "warning", message.c_str());
}

/// The game's own warnings are routine, such as being offline; they go to the log file alone.
void PrintIfError(engine::Log::Level level, const std::string& message) {
  if (level == engine::Log::Level::Error) Print(level, message);
}

}  // namespace

int RunProgram(const std::function<void()>& body) {
  engine::Log::Written.Add(&Print);
  game::Trace::Written.Add(&PrintIfError);
  platform::CatchQuitSignals();
  try {
    body();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Print(engine::Log::Level::Error, error.what());
    return EXIT_FAILURE;
  }
}

void PlayInWindow(const Options& options) {
  // The game that has the saves opens the link; a second one would only be refused them.
  if (!options.link.empty() &&
      platform::LinkHandOver::Send(Game::DataFolder(options), options.link)) {
    std::printf("wordsearch: the link went to the game that is already running\n");
    return;
  }
  platform::Window window("Word Search", options.size);
  platform::Speakers speakers;
  Game game(options);
  platform::RunUntilQuit(game.Engine(), window);
}

}  // namespace app
