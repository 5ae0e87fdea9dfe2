/*
 * Runs the process-wide translation service: one instance holds the table of texts and the
 * settings, and static methods read it beside a shared selected language. The table arrives in one
 * of two ways. A lookup without an instance installs an empty one and starts loads on a helper
 * object, which fill it in later frames. Initialize with settings reads and merges all sources at
 * once, then picks the language. Either way ends in Ready once the texts are there. A translation
 * resolves the language, finds the key's row, falls back to the default language and fills in the
 * arguments.
 */
#include "ui/Localization/Localization.h"

#include <algorithm>
#include <array>

#include "core/Trace.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/objects/World.h"
#include "gameplay/GameController/GameController_Template.h"
#include "platform/Device.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Localization/LocalizationRCData.h"

namespace game {
namespace {

constexpr auto kTemplateCSV = "Localization_Template";
constexpr auto kChildCSV = "Localization_Child";
constexpr auto kLoaderName = "_LocLoader";

// Searches the old text and builds the new one apart, so a replacement is not searched again.
// `from` must not be empty, since `done` would then never move on and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
    result.append(text, done, at - done).append(to);
    done = at + from.size();
  }
  // Still 0 only when nothing matched, so the text is left as it is without a copy.
  if (done == 0) return;
  result.append(text, done);
  text = std::move(result);
}

/// A parse's result, for the merge.
struct Source {
  std::optional<LocalizationTable> table;
  std::optional<std::vector<Language>> languages;
};

// The input's type picks the parser: an optional string for a file, a pointer for remote texts.
// The parser has called back by the time it returns, so `source` is filled.
template <class Input>
Source Parse(const Input& input) {
  Source source;
  LoadCSVLoader::CalculateDictAndLanguages(input, [&](auto table, auto languages) {
    source.table = std::move(table);
    source.languages = std::move(languages);
  });
  return source;
}

/// The first source, and those after it in the order in which they count.
void Merge(Localization& into, Source first, std::vector<Source> rest) {
  std::vector<LocalizationTable> tables;
  std::vector<std::vector<Language>> languages;
  for (Source& source : rest) {
    if (source.table) tables.push_back(std::move(*source.table));
    if (source.languages) languages.push_back(std::move(*source.languages));
  }
  // Sets a table even when no source had one, so later lookups meet an empty table instead of
  // none.
  into.dict = LoadCSVLoader::MergeLocalizationDict(first.table, tables);
  into.AvalaibleLanguages = LoadCSVLoader::MergeAvalaibleLanguage(first.languages, languages);
}

/// The loads of a lazy start that are under way; the loader's object goes when none is.
int pendingLoads = 0;

}  // namespace

const std::map<Language, std::vector<std::string>>& Localization::ToShort() {
  using enum Language;
  // The first code of each language is the one that GetAllLanguages and GetRawKeyValue give out,
  // so reordering a list changes their results.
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
      // Does not overwrite: a code listed under two languages would stay with the one that comes
      // first in the map.
      for (const std::string& code : codes) built.emplace(code, language);
    }
    // The map compares letters exactly, so "EN" is found and "en" is not; a caller with codes in
    // lower case converts them first, as DeviceLanguage does.
    for (const auto& [name, language] : NamesOf(Language{})) built.emplace(name, language);
    // A misspelling that older data may hold.
    built.emplace("Hugarian", Language::Hungarian);
    return built;
  }();
  return table;
}

std::vector<std::string> Localization::LanguageShortCodes(Language language) {
  // Unknown gives the selected language's codes, and "UNK" when none is selected.
  const auto found = ToShort().find(Resolve(language));
  return found == ToShort().end() ? std::vector<std::string>{"UNK"} : found->second;
}

std::vector<std::string> Localization::LanguageShortCodes(std::string_view name) {
  // A name that is not recognised becomes Unknown, and so also gives the selected language's
  // codes.
  return LanguageShortCodes(StringToLanguage(name));
}

Language Localization::StringToLanguage(std::string_view text) {
  const auto found = ToLanguage().find(text);
  return found == ToLanguage().end() ? Language::Unknown : found->second;
}

std::string Localization::LanguageToString(Language language) {
  for (const auto& [name, value] : NamesOf(Language{})) {
    if (value == language) return std::string(name);
  }
  // A value without a name is written as its number.
  return std::to_string(static_cast<int>(language));
}

// Strings that name no language never match, not even when they are equal.
bool Localization::AreTheseSameLanguageStrings(std::string_view a, std::string_view b) {
  const auto first = ToLanguage().find(a);
  const auto second = ToLanguage().find(b);
  return first != ToLanguage().end() && second != ToLanguage().end() &&
         first->second == second->second;
}

Language Localization::DeviceLanguage() {
  // The table's codes are in upper case: "es" becomes "ES" and finds Spanish.
  const std::string code = engine::utf8::ToUpper(platform::Device::Current().language);
  return code.empty() ? Language::Unknown : StringToLanguage(code);
}

// ---- The instance ----------------------------------------------------------------------------

Localization& Localization::local() {
  if (!instance_) {
    Initilized = false;
    auto instance = std::make_shared<Localization>();
    // Installed before its loads start, because their callbacks drop the result of an instance
    // that is not the installed one. The caller may therefore get an instance that has no table
    // for some frames.
    Install(instance);
    instance->Initialize(Ready);
  }
  return *instance_;
}

void Localization::Install(std::shared_ptr<Localization> instance) {
  instance_ = std::move(instance);
  // An instance without settings, such as the one that local() makes, leaves an earlier selection
  // alone.
  if (instance_->prefs_) selectedLanguage_ = instance_->prefs_->selectedLanguage;
}

void Localization::Ready() {
  // Raised before the listeners run, so that one that asks the flag sees a finished start.
  Initilized = true;
  AfterInitialize.EmitOnce();
}

namespace {

// Makes the helper object when the handle is empty, at the first load or after LoadDone has
// cleared it.
LoadCSVLoader& Loader(engine::Handle<engine::Object>& loader) {
  if (!loader) {
    engine::Object& object = engine::Object::Create(kLoaderName);
    object.KeepAcrossScenes();
    object.Add<LocalizationInit>();
    object.Add<LoadCSVLoader>();
    loader = object;
  }
  return *loader->Get<LoadCSVLoader>();
}

void LoadDone(engine::Handle<engine::Object>& loader) {
  // Each load counts itself once at its start and must come here once at its end. A missed call
  // would keep the object for good; one too many would destroy it under a load that still runs.
  if (--pendingLoads == 0 && loader) {
    loader->Destroy();
    loader = {};
  }
}

}  // namespace

std::shared_ptr<LocalizationPrefs> Localization::myPreferences() {
  // The flag keeps calls made during a load from starting another. The call that starts the load
  // returns null, and after a load that found nothing the next call tries again.
  if (!prefs_ && !loadingPrefs_) {
    loadingPrefs_ = true;
    ++pendingLoads;
    // Held weakly, so that a running load does not keep a replaced instance alive.
    std::weak_ptr<Localization> self = weak_from_this();
    Loader(loader_).Start(Loader(loader_).LoadPrefs(
        LocalizationPrefs::ResourceName, [self](std::shared_ptr<LocalizationPrefs> prefs) {
          if (const auto instance = self.lock()) {
            instance->loadingPrefs_ = false;
            instance->prefs_ = prefs;
            // A late load must not undo a choice made meanwhile, nor speak for an instance that
            // has been replaced.
            if (prefs && instance == instance_ && !selectedLanguage_) {
              selectedLanguage_ = prefs->selectedLanguage;
            }
          }
          // Runs even when the instance is gone, because the count belongs to the shared loader.
          LoadDone(loader_);
        }));
  }
  return prefs_;
}

void Localization::GenerateLoader() { Loader(loader_); }

void Localization::Initialize(std::function<void()> callback) {
  GenerateLoader();
  // Both loads wait a frame before they do anything, so both are counted before either ends, and
  // the helper object lasts until the later one.
  myPreferences();
  LoadCSV(std::move(callback));
}

void Localization::LoadCSV(std::function<void()> callback) {
  ++pendingLoads;
  std::weak_ptr<Localization> self = weak_from_this();
  Loader(loader_).Start(Loader(loader_).LoadCSV(
      kTemplateCSV, kChildCSV, [self, callback](auto table, auto languages) {
        const auto started = self.lock();
        // The module may have built the full table meanwhile; this one would only take the
        // remote texts out of it.
        if (started && started == instance_) {
          started->dict = std::move(table);
          // Read without a test, because the loader's LoadCSV passes a list in every case, if only
          // an empty one.
          started->AvalaibleLanguages = std::move(*languages);
          // Not reached for a replaced instance, so its late load does not announce a start.
          if (callback) callback();
        }
        LoadDone(loader_);
      }));
}

void Localization::Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language ChosenLanguage,
                              bool isNewProfile,
                              const std::function<void(Language)>& ChangeLanguageTo) {
  Initilized = false;
  if (!prefs) prefs = engine::Resources::Load<LocalizationPrefs>(LocalizationPrefs::ResourceName);
  if (!prefs) {
    Trace::LogWarning("LOC: no settings \"LocalizationPrefs\"; the texts keep their fonts");
    // A blank record, so that the reads below do not go through null.
    prefs = std::make_shared<LocalizationPrefs>();
  }
  const auto parent = LoadCSVLoader::ReadCSVResource(prefs->LocalizationCSV.value_or(kTemplateCSV));
  const auto child =
      LoadCSVLoader::ReadCSVResource(prefs->LocalizationCSV_Child.value_or(kChildCSV));

  auto instance = std::make_shared<Localization>();
  instance->prefs_ = prefs;
  // Installed before the files are checked: if one is missing, lookups find this instance without
  // a table and Translate gives back the key, instead of local() starting loads of its own.
  Install(instance);
  if (!parent || !child) {
    Trace::LogError("LOC: a file of texts is missing from assets/localization; texts show keys");
    return;
  }

  const auto remote = RemoteConfigManager::LocalizationRCSettings();
  // The order is the priority: a key in all three sources takes its whole row from the remote
  // texts, and one in the child and the template takes the child's.
  Merge(*instance, Parse(remote.get()), {Parse(child), Parse(parent)});
  // Already raised here, so that listeners to the language change below find it set; Ready then
  // tells those who wait for the start.
  Initilized = true;

  if (!isNewProfile) {
    ChangeLanguage(ChosenLanguage);
  } else {
    // The device's language needs both the setting and a place in the table: on a Thai device with
    // no Thai texts, a new profile starts in English.
    const Language device = DeviceLanguage();
    const Language chosen =
        prefs->useSystemDefault && device != Language::Unknown && IsLanguagePresent(device)
            ? device
            : Language::English;
    // The caller learns the choice before OnLanguageChange goes out, so it can store it ahead of
    // the listeners.
    if (ChangeLanguageTo) ChangeLanguageTo(chosen);
    ChangeLanguage(chosen);
  }
  Ready();
}

const LocalizationPrefs* Localization::Prefs() {
  return instance_ ? instance_->prefs_.get() : nullptr;
}

// ---- Languages -------------------------------------------------------------------------------

std::optional<Language> Localization::Selected() {
  // Until the settings are there, a game scene that is tried on its own says.
  if (!Prefs()) {
    if (const auto* controller = GameController_Template::i()) return controller->Test_Language;
  }
  return selectedLanguage_;
}

Language Localization::SelectedLanguage() {
  const auto selected = Selected();
  if (!selected) {
    Trace::LogError("LOC: Localization NOT PROPERLY INITIALIZED");
    return Language::Unknown;
  }
  return *selected;
}

void Localization::ChangeLanguage(Language language) {
  Trace::Log("LOC: Cambiando Lenguaje a " + LanguageToString(language));
  // Choosing the current language again tells nobody. Install has already taken over the settings'
  // language, so a start in that one emits nothing either.
  if (selectedLanguage_ == language) return;
  selectedLanguage_ = language;
  // The settings say it too, for whoever reads them; the profile keeps the lasting choice.
  if (instance_ && instance_->prefs_) instance_->prefs_->selectedLanguage = language;
  // Comes last, so that listeners find the new language in the selection and in the settings.
  OnLanguageChange.Emit(language);
}

Language Localization::Resolve(Language language) {
  // Unknown means the selected language to the methods that call this. With none selected it stays
  // Unknown, and the lookups of texts go on to the default language.
  return language == Language::Unknown ? Selected().value_or(language) : language;
}

bool Localization::IsLanguagePresent(Language language) {
  language = Resolve(language);
  if (instance_ && instance_->dict) {
    const LocalizationTable& table = *instance_->dict;
    // The first row answers for the whole table, which holds only while the rows carry the same
    // languages. The count comes first because an empty table has no first row.
    return table.Count() > 0 && table.begin()->second.ContainsKey(language);
  }
  return false;
}

bool Localization::IsLanguagePresent(std::string_view codeOrName) {
  const auto found = ToLanguage().find(codeOrName);
  // An unrecognised name has to stop here: passed on as Unknown, it would be answered for the
  // selected language.
  return found != ToLanguage().end() && IsLanguagePresent(found->second);
}

std::vector<std::string> Localization::GetAllLanguages() {
  std::vector<std::string> codes;
  for (const Language language : GetAllSystemLanguages()) {
    // There is a first code in every case: no list in ToShort is empty, and a language outside it
    // gets "UNK".
    codes.push_back(LanguageShortCodes(language).front());
  }
  return codes;
}

std::vector<Language> Localization::GetAllSystemLanguages() {
  // Reads the instance without local(), so that asking does not start a load.
  return instance_ ? instance_->AvalaibleLanguages : std::vector<Language>{};
}

// ---- Translation -----------------------------------------------------------------------------

const SerializableDictionary<Language, std::string>* Localization::Row(std::string_view key) {
  // Can start the loads, as local() does without an instance. Null means no table yet, an empty
  // key or an unknown key. The row belongs to the current table, so a caller must not keep the
  // pointer past a change of table.
  const Localization& service = local();
  if (!service.dict || key.empty()) return nullptr;
  return service.dict->TryGetValue(std::string(key));
}

std::string Localization::Substitute(std::string text, const Arguments& arguments) {
  // The text's own marks are turned before the arguments go in, so a ";" or "#r#" inside an
  // argument stays as written.
  ReplaceAll(text, ";", ",");
  ReplaceAll(text, "#r#", "\n");
  // The text holds a backslash and an "n" as two characters, which become one line break.
  ReplaceAll(text, "\\n", "\n");
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string marker = "#" + std::to_string(i + 1) + "#";
    // Markers count from 1 and each is filled once, at its first place: "#1# of #2#" with {"3",
    // "10"} gives "3 of 10". A marker without an argument stays in the text.
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) {
      text = text.substr(0, at) + arguments[i] + text.substr(at + marker.size());
    }
  }
  return text;
}

std::string Localization::Translate(std::string_view key, Language language,
                                    const Arguments& arguments) {
  language = Resolve(language);
  // The result tells the failures apart: the key itself without a table, "[er2]" for a key without
  // a row, "[er1]" for a row with neither the language nor the default.
  if (!local().dict) {
    Trace::LogError("No Dict");
    return std::string(key);
  }
  const auto* row = Row(key);
  if (!row) return "[er2]";
  const std::string* text = row->TryGetValue(language);
  // Only a missing entry falls back; an entry with an empty text is returned empty.
  if (!text) text = row->TryGetValue(defaultLanguage);
  if (!text) return "[er1]";
  return Substitute(*text, arguments);
}

std::string Localization::TranslateNoError(std::string_view key) {
  const auto* row = Row(key);
  // Gives the key where Translate would give "[er2]"; an empty key gives an empty text.
  if (!row) return std::string(key);
  const std::string* text = row->TryGetValue(Resolve(Language::Unknown));
  if (!text) text = row->TryGetValue(defaultLanguage);
  return Substitute(text ? *text : std::string(key), {});
}

bool Localization::KeyExists(std::string_view key) { return Row(key) != nullptr; }

int Localization::KeyHasParameters(std::string_view key, Language language) {
  const auto* row = Row(key);
  if (!row) return 0;
  const std::string* text = row->TryGetValue(Resolve(language));
  if (!text) text = row->TryGetValue(defaultLanguage);
  const std::string_view searched = text ? std::string_view(*text) : key;
  int count = 0;
  // Counts different markers, not their uses: "#1# and #1#" gives 1. Markers from #6# on are not
  // counted.
  for (int i = 1; i <= 5; ++i) {
    if (searched.find("#" + std::to_string(i) + "#") != std::string_view::npos) ++count;
  }
  return count;
}

Language Localization::CompareToAllLanguages(std::string_view key, std::string_view text) {
  const auto* row = Row(key);
  if (!row) return Language::Unknown;
  const std::string wanted = engine::utf8::ToUpper(text);
  for (const auto& [language, written] : *row) {
    // Case is ignored on both sides, so "play" finds "Play". When languages share a text, as they
    // do where an empty cell borrowed one, the first in the row's order is returned.
    if (engine::utf8::ToUpper(written) == wanted) return language;
  }
  return Language::Unknown;
}

std::vector<std::string> Localization::GetAllKeys() {
  const auto* table = GetDictionary();
  return table ? table->Keys() : std::vector<std::string>{};
}

const LocalizationTable* Localization::GetDictionary() {
  const Localization& service = local();
  return service.dict ? &*service.dict : nullptr;
}

std::vector<std::string> Localization::GetAllKeysAs(std::string_view text, bool ignoreCase) {
  const std::string prefix = ignoreCase ? engine::utf8::ToUpper(text) : std::string(text);
  std::vector<std::string> keys;
  for (const std::string& key : GetAllKeys()) {
    const std::string compared = ignoreCase ? engine::utf8::ToUpper(key) : key;
    // Upper case serves only the comparison, and the key is returned as written. An empty text
    // matches every key.
    if (compared.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

std::optional<std::vector<std::vector<std::string>>> Localization::GetRawKeyValue(
    std::string_view key) {
  const auto* row = Row(key);
  if (!row) return std::nullopt;
  // Two lists of equal length: grid[0][i] is the code of the language whose text is grid[1][i].
  std::vector<std::vector<std::string>> grid(2);
  for (const auto& [language, text] : *row) {
    grid[0].push_back(LanguageShortCodes(language).front());
    grid[1].push_back(text);
  }
  return grid;
}

// ---- Fonts -----------------------------------------------------------------------------------

std::shared_ptr<engine::Font> Localization::Get_Font_Default() {
  const LocalizationPrefs* prefs = Prefs();
  return prefs ? prefs->DefaultFont : nullptr;
}

std::shared_ptr<engine::Font> Localization::Get_Font(Language language, std::string_view alias) {
  const LocalizationPrefs* prefs = Prefs();
  if (!prefs) return nullptr;
  if (!prefs->FontFormats) return prefs->DefaultFont;
  const auto format =
      std::ranges::find(*prefs->FontFormats, alias, &fontformatWrapper::formatAlias);
  if (format == prefs->FontFormats->end()) return prefs->DefaultFont;
  const FontLanguage_Dictionary& fonts = format->fonts;
  // Tries the language asked for, then the font listed under Unknown, then the settings' default
  // language. With fonts for Unknown and Russian only, French gets the one under Unknown.
  for (const Language each : {Resolve(language), Language::Unknown, prefs->defaultLanguage}) {
    if (const auto* font = fonts.TryGetValue(each)) return *font;
  }
  // An alias that has fonts, but none of those three, gives its first one; the general default
  // serves only an alias without fonts.
  return fonts.Count() == 0 ? prefs->DefaultFont : fonts.begin()->second;
}

std::shared_ptr<engine::Font> Localization::Get_Font(std::string_view name,
                                                     std::string_view alias) {
  // Only the available languages are compared, so a name of another one gets the default font even
  // if the alias has a font for it.
  for (const std::string& code : GetAllLanguages()) {
    if (AreTheseSameLanguageStrings(name, code)) return Get_Font(StringToLanguage(code), alias);
  }
  return Get_Font_Default();
}

bool Localization::HasSpecialFont(Language language, std::string_view alias) {
  const LocalizationPrefs* prefs = Prefs();
  if (!prefs || !prefs->FontFormats) return false;
  const auto format =
      std::ranges::find(*prefs->FontFormats, alias, &fontformatWrapper::formatAlias);
  // Counts only an entry of the language's own, not the fallbacks that Get_Font would take.
  return format != prefs->FontFormats->end() && format->fonts.ContainsKey(Resolve(language));
}

bool Localization::FontAliasExists(std::string_view alias) {
  const LocalizationPrefs* prefs = Prefs();
  return prefs && prefs->FontFormats &&
         std::ranges::find(*prefs->FontFormats, alias, &fontformatWrapper::formatAlias) !=
             prefs->FontFormats->end();
}

std::optional<std::vector<std::string>> Localization::GetAllFormatAliases() {
  const LocalizationPrefs* prefs = Prefs();
  // No settings give an empty list, while settings without formats give no list;
  // GetDefaultFormatAlias turns both into an empty string.
  if (!prefs) return std::vector<std::string>{};
  if (!prefs->FontFormats) return std::nullopt;
  std::vector<std::string> aliases;
  for (const fontformatWrapper& format : *prefs->FontFormats) aliases.push_back(format.formatAlias);
  return aliases;
}

std::string Localization::GetDefaultFormatAlias() {
  const auto aliases = GetAllFormatAliases();
  return aliases && !aliases->empty() ? aliases->front() : std::string();
}

// ---- Letters ---------------------------------------------------------------------------------

std::string Localization::GetRandomCharacter() {
  // The letters that fill the grids are the language's own.
  const std::u32string letters = Puzzle::FillerAlphabet(Resolve(Language::Unknown));
  // Draws a whole code point and then encodes it, so a letter of several bytes stays in one piece.
  // The alphabet must not be empty, because the drawn index is used without a test.
  return engine::utf8::Encode(
      letters[engine::Random::Shared().Next(static_cast<int>(letters.size()))]);
}

}  // namespace game
