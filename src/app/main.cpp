#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/Program.h"

// The game's own failures are reported by RunProgram; this reports those of setting it up.
int main(int argc, char** argv) try {
  CLI::App commandLine("A word-search puzzle game.", "wordsearch");
  app::Options options;
  app::DeclareOptions(commandLine, options);
  CLI11_PARSE(commandLine, argc, argv);
  return app::RunProgram([&] { app::PlayInWindow(options); });
} catch (const std::exception& error) {
  std::cerr << "wordsearch: " << error.what() << '\n';
  return EXIT_FAILURE;
}
