#include <CLI/CLI.hpp>

#include "app/Program.h"

int main(int argc, char** argv) {
  CLI::App commandLine("A word-search puzzle game.", "wordsearch");
  app::Options options;
  app::DeclareOptions(commandLine, options);
  CLI11_PARSE(commandLine, argc, argv);
  return app::RunProgram([&] { app::PlayInWindow(options); });
}
