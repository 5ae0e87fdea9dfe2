#include "ui/Localization/Localization.h"

#include <algorithm>

#include "core/Trace.h"

namespace game {

const std::map<Language, std::vector<std::string>>& Localization::ToShort() {
  using enum Language;
  static const std::map<Language, std::vector<std::string>> table{
      {Afrikaans, {"AF", "AFR"}},
      {Arabic, {"AR", "ARA"}},
      {Basque, {"EU", "BAQ", "BAS", "EUS"}},
      {Belarusian, {"BE", "BEL"}},
      {Bulgarian, {"BG", "BUL"}},
      {Catalan, {"CA", "CAT"}},
      {Chinese, {"ZH", "CHI", "ZHO"}},
      {Czech, {"CS", "CZE", "CZ", "CES"}},
      {Danish, {"DA", "DAN"}},
      {Dutch, {"NL", "DUT", "NLD"}},
      {English, {"EN", "ENG"}},
      {Estonian, {"ET", "EST"}},
      {Faroese, {"FO", "FAO"}},
      {Finnish, {"FI", "FIN"}},
      {French, {"FR", "FRE", "FRA"}},
      {German, {"DE", "DEU", "GER"}},
      {Greek, {"EL", "GRC", "GRE", "GRK", "ELL"}},
      {Hebrew, {"HE", "HEB"}},
      {Hungarian, {"HU", "HUN"}},
      {Icelandic, {"IS", "ICE", "ISL"}},
      {Indonesian, {"ID", "IND"}},
      {Italian, {"IT", "ITA"}},
      {Japanese, {"JA", "JP", "JPN"}},
      {Korean, {"KO", "KOR"}},
      {Latvian, {"LV", "LAV"}},
      {Lithuanian, {"LT", "LIT"}},
      {Norwegian, {"NO", "NOR"}},
      {Polish, {"PL", "POL"}},
      {Portuguese, {"PT", "POR"}},
      {Romanian, {"RO", "RON", "RUM"}},
      {Russian, {"RU", "RUS"}},
      {SerboCroatian, {"SH", "HBS", "SRP", "SCC"}},
      {Slovak, {"SK", "SLK", "SLO"}},
      {Slovenian, {"SL", "SLV"}},
      {Spanish, {"ES", "SPA"}},
      {Swedish, {"SV", "SWE"}},
      {Thai, {"TH", "THA"}},
      {Turkish, {"TR", "TUR"}},
      {Ukrainian, {"UK", "UKR"}},
      {Vietnamese, {"VI", "VIE"}},
      {ChineseSimplified, {"ZH-S", "ZH-HANS"}},
      {ChineseTraditional, {"ZH-T", "ZH-HANT"}},
      {Unknown, {"UNK"}},
  };
  return table;
}

const std::map<std::string, Language, std::less<>>& Localization::ToLanguage() {
  static const auto table = [] {
    std::map<std::string, Language, std::less<>> built;
    for (const auto& [language, codes] : ToShort()) {
      for (const std::string& code : codes) built.emplace(code, language);
    }
    for (const auto& [name, language] : NamesOf(Language{})) built.emplace(name, language);
    // A misspelling that older data may hold.
    built.emplace("Hugarian", Language::Hungarian);
    return built;
  }();
  return table;
}

std::vector<std::string> Localization::LanguageShortCodes(Language language) {
  const auto found = ToShort().find(Resolve(language));
  return found == ToShort().end() ? std::vector<std::string>{"UNK"} : found->second;
}

std::vector<std::string> Localization::LanguageShortCodes(std::string_view name) {
  return LanguageShortCodes(StringToLanguage(name));
}

Language Localization::StringToLanguage(std::string_view text) {
  const auto found = ToLanguage().find(text);
  return found == ToLanguage().end() ? Language::Unknown : found->second;
}

Language Localization::SelectedLanguage() {
  if (!selectedLanguage_) {
    Trace::LogError("LOC: Localization NOT PROPERLY INITIALIZED");
    return Language::Unknown;
  }
  return *selectedLanguage_;
}

void Localization::ChangeLanguage(Language language) { selectedLanguage_ = language; }

bool Localization::IsLanguagePresent(Language language) {
  return std::ranges::find(textLanguages_, Resolve(language)) != textLanguages_.end();
}

bool Localization::IsLanguagePresent(std::string_view codeOrName) {
  const auto found = ToLanguage().find(codeOrName);
  return found != ToLanguage().end() && IsLanguagePresent(found->second);
}

Language Localization::Resolve(Language language) {
  return language == Language::Unknown ? selectedLanguage_.value_or(language) : language;
}

// Placeholder until the table is built: every key answers itself.
std::string Localization::Translate(std::string_view key, Language,
                                    const std::vector<std::string>&) {
  return std::string(key);
}

std::string Localization::TranslateNoError(std::string_view key) { return std::string(key); }

bool Localization::KeyExists(std::string_view) { return false; }

void Localization::SetTextLanguages(std::vector<Language> languages) {
  textLanguages_ = std::move(languages);
}

}  // namespace game
