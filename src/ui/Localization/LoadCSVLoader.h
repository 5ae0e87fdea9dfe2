#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "ui/Localization/Localization.h"

namespace game {

/// Reads the texts of the game: a CSV whose header names the languages, a key a row.
class LoadCSVLoader : public engine::Component {
 public:
  using Callback =
      std::function<void(std::optional<LocalizationTable>, std::optional<std::vector<Language>>)>;

  /// Parses CSV text and calls back at once.
  static void CalculateDictAndLanguages(std::string_view text, const Callback& callback);
};

}  // namespace game
