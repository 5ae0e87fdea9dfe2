#include "ui/Localization/LoadCSVLoader.h"

namespace game {

// Placeholder: reads nothing yet.
void LoadCSVLoader::CalculateDictAndLanguages(std::string_view, const Callback& callback) {
  callback(std::nullopt, std::nullopt);
}

}  // namespace game
