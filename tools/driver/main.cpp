/*
 * Reads the options, then starts a Player and feeds it standard input line by line, printing one
 * answer for each, until the game quits, a quit signal arrives or the input ends.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/Program.h"
#include "driver/Protocol.h"
#include "platform/desktop/QuitSignals.h"

// The game's own failures are reported by RunProgram; this reports those of setting it up.
int main(int argc, char** argv) try {
  CLI::App commandLine(
      "Plays the game without a window, on a virtual clock. Reads one command a line and answers "
      "each with a line of JSON; see docs/driver.md.",
      "wordsearch-driver");
  driver::Launch launch;
  app::DeclareOptions(commandLine, launch);
  const auto setNow = [&](const std::string& text) {
    launch.now = engine::ParseInstant(text);
    // Thrown while the options are parsed, so CLI11_PARSE reports it and returns from main before
    // any game starts.
    if (!launch.now) throw CLI::ValidationError("--now", "expected the form 2026-03-10T12:00:00Z");
  };
  commandLine.add_option_function<std::string>("--now", setNow, "What the clock shows at first")
      ->type_name("TIME");
  commandLine.add_option("--seed", launch.seed, "The seed of the game's chance")->type_name("N");
  CLI11_PARSE(commandLine, argc, argv);

  return app::RunProgram([&] {
    // Lives inside the callback, so the game has quit before RunProgram gets control back.
    driver::Player player(launch);
    std::string line;
    while (!player.HasQuit() && !platform::QuitSignalArrived() && std::getline(std::cin, line)) {
      if (platform::QuitSignalArrived()) break;  // It cut the line short.
      // endl flushes, so a program that waits for each answer before sending its next command is
      // not left hanging.
      std::cout << driver::Answer(player, line) << std::endl;
    }
  });
} catch (const std::exception& error) {
  std::cerr << "wordsearch-driver: " << error.what() << '\n';
  return EXIT_FAILURE;
}
