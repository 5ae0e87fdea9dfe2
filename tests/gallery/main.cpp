// Opens the gallery in a window, and prints what happens in it.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/Program.h"
#include "gallery/Gallery.h"

// The game's own failures are reported by RunProgram; this reports those of setting it up.
int main(int argc, char** argv) try {
  CLI::App commandLine("Shows every widget of the engine.", "wordsearch-gallery");
  app::Options options;
  app::DeclareOptions(commandLine, options);
  commandLine
      .add_option("--scene", options.firstScene,
                  "The page to open: Gallery, Kit, PopUps, WordLists or Board")
      ->type_name("NAME");
  CLI11_PARSE(commandLine, argc, argv);

  gallery::Install(options);
  gallery::happened.Add([](const std::string& what) { std::cout << what << std::endl; });
  return app::RunProgram([&] { app::PlayInWindow(options); });
} catch (const std::exception& error) {
  std::cerr << "wordsearch-gallery: " << error.what() << '\n';
  return EXIT_FAILURE;
}
