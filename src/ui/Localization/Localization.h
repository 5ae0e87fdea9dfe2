#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/base/Signal.h"
#include "ui/Localization/Language.h"

namespace game {

/// Key -> language -> text, in the order in which the sources were merged.
using LocalizationTable =
    SerializableDictionary<std::string, SerializableDictionary<Language, std::string>>;

/// The translation service, so far its languages: their codes, the one the player chose, and those
/// that the loaded texts hold. Where a language is asked for, Unknown stands for the chosen one.
class Localization {
 public:
  /// The codes of each language; the first is its code everywhere in the game.
  static const std::map<Language, std::vector<std::string>>& ToShort();
  /// Every code and every language's name, exact case, to its language.
  static const std::map<std::string, Language, std::less<>>& ToLanguage();

  /// ["UNK"] for a language without codes.
  static std::vector<std::string> LanguageShortCodes(Language language);
  static std::vector<std::string> LanguageShortCodes(std::string_view name);
  /// Unknown for a text that is no code nor name, such as "en".
  static Language StringToLanguage(std::string_view text);

  /// The player's language; Unknown, with an error, before the service has been set up.
  static Language SelectedLanguage();
  static void ChangeLanguage(Language language);
  static void ChangeLanguage(std::string_view name) { ChangeLanguage(StringToLanguage(name)); }

  /// Whether the loaded texts are in that language.
  static bool IsLanguagePresent(Language language);
  /// False for a text that is no code nor name.
  static bool IsLanguagePresent(std::string_view codeOrName);
  /// The languages of the loaded texts, in the order of their table.
  static void SetTextLanguages(std::vector<Language> languages);

  /// The text of a key (with its angle brackets) in a language, its markers "#1#", "#2#"...
  /// replaced by the arguments. Never throws.
  static std::string Translate(std::string_view key, Language language,
                               const std::vector<std::string>& arguments);
  static std::string Translate(std::string_view key,
                               const std::vector<std::string>& arguments = {}) {
    return Translate(key, Language::Unknown, arguments);
  }
  /// The same in the chosen language, but a missing key answers itself.
  static std::string TranslateNoError(std::string_view key);
  static bool KeyExists(std::string_view key);

  /// The merged table is ready.
  static inline bool Initilized = false;
  /// Fired when the player changes the language in the running game.
  static inline engine::Signal<Language> OnLanguageChange;

 private:
  static Language Resolve(Language language);

  static inline std::optional<Language> selectedLanguage_;
  static inline std::vector<Language> textLanguages_;
};

}  // namespace game
