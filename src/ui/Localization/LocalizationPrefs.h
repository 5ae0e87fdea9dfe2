#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/scenes/Settings.h"
#include "engine/text/Font.h"
#include "ui/Localization/Language.h"

namespace game {

/// The fonts of one format, by language. Unknown stands for every language.
using FontLanguage_Dictionary = SerializableDictionary<Language, std::shared_ptr<engine::Font>>;

/// One font format, such as "default" or "bold".
struct fontformatWrapper {
  std::string formatAlias = "default";
  FontLanguage_Dictionary fonts;

  void ListFields(engine::FieldList& list) {
    list("formatAlias", formatAlias);
    list("fonts", fonts);
  }
};

/// The settings of the translation service: its fonts, its texts and its first language.
struct LocalizationPrefs final : engine::Settings {
  static constexpr auto ResourceName = "LocalizationPrefs";

  /// Kept for older files; nothing reads it.
  bool autoInitRC = false;
  /// A new profile starts in the device's language when the texts have it.
  bool useSystemDefault = true;
  /// The language whose font a format offers when it has none for the one asked.
  Language defaultLanguage = Language::English;
  /// For a format that nobody defines.
  std::shared_ptr<engine::Font> DefaultFont;
  /// Searched in this order.
  std::optional<std::vector<fontformatWrapper>> FontFormats;
  /// Resource names of the two CSV files; "Localization_Template" and "Localization_Child" when
  /// they are not given.
  std::optional<std::string> LocalizationCSV;
  std::optional<std::string> LocalizationCSV_Child;
  /// The language until the profile says otherwise.
  Language selectedLanguage = Language::English;

  void ListFields(engine::FieldList& list) override {
    list("autoInitRC", autoInitRC);
    list("useSystemDefault", useSystemDefault);
    list("defaultLanguage", defaultLanguage);
    list("DefaultFont", DefaultFont);
    list("FontFormats", FontFormats);
    list("LocalizationCSV", LocalizationCSV);
    list("LocalizationCSV_Child", LocalizationCSV_Child);
    list("selectedLanguage", selectedLanguage);
  }
};

}  // namespace game
