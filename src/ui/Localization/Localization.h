#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/base/Signal.h"
#include "engine/objects/Object.h"
#include "ui/Localization/Language.h"

namespace engine {
class Font;
}

namespace game {

struct LocalizationPrefs;

/// Key -> language -> text, in the order in which the sources were merged.
using LocalizationTable =
    SerializableDictionary<std::string, SerializableDictionary<Language, std::string>>;

/// The translation service: one table of every text in every language, the language of the
/// interface, and the fonts by format and language. Where a language is asked for, Unknown stands
/// for the selected one.
///
/// Keys are written with their angle brackets, "<HOME_LEVEL>". In a text, "#1#", "#2#"... stand for
/// the arguments, "#r#" and a backslash before "n" for a line break, and ";" for a comma.
///
/// The module "Localization" builds the table once, from the remote texts over the game's two CSV
/// files. Whatever asks for the service before that gets the two files alone, loaded over a few
/// frames. Main thread only.
class Localization : public std::enable_shared_from_this<Localization> {
 public:
  using Arguments = std::vector<std::string>;

  /// The fallback of every translation.
  static constexpr Language defaultLanguage = Language::English;
  /// The arguments of a text that was never given any.
  static inline const Arguments kPlaceholders{"arg1", "arg2", "arg3"};

  // ---- The instance --------------------------------------------------------------------------

  /// The one instance. With none yet, this makes one and starts to fill it from the two CSV files.
  static Localization& local();
  static bool HasInstance() { return instance_ != nullptr; }

  /// The settings; while there are none, starts loading them and answers null.
  std::shared_ptr<LocalizationPrefs> myPreferences();
  /// Absent until built.
  std::optional<LocalizationTable> dict;
  /// Those of every source, in the order of the merge.
  std::vector<Language> AvalaibleLanguages;

  /// The module's start: the remote texts over the child CSV over the template, and the language of
  /// the profile. A new profile takes the device's language if the texts have it, else English, and
  /// `ChangeLanguageTo` stores that in the profile. Without a CSV file there is no table, and every
  /// text shows its key. With no record, the asset "LocalizationPrefs" is loaded.
  static void Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language ChosenLanguage,
                         bool isNewProfile, const std::function<void(Language)>& ChangeLanguageTo);
  /// The start that nobody asked for: the settings, then the two CSV files, over a few frames, and
  /// then `callback`. No remote texts, and the settings' language.
  void Initialize(std::function<void()> callback);
  /// Fills this instance from the two CSV files in later frames, then calls back. If the module has
  /// made another instance meanwhile, the files are dropped and nothing is called.
  void LoadCSV(std::function<void()> callback);
  /// The object "_LocLoader" that runs those loads; it goes when they are done.
  static void GenerateLoader();

  // ---- Translation ---------------------------------------------------------------------------

  /// Never throws. Without a table it answers the key, with an error logged; for a key that the
  /// table lacks, "[er2]"; for a key with neither the language nor English, "[er1]".
  static std::string Translate(std::string_view key, Language language, const Arguments& arguments);
  static std::string Translate(std::string_view key, const Arguments& arguments = {}) {
    return Translate(key, Language::Unknown, arguments);
  }
  /// In the selected language, with no arguments; a key that the table lacks answers itself.
  static std::string TranslateNoError(std::string_view key);
  static bool KeyExists(std::string_view key);
  /// How many of the markers "#1#" to "#5#" the text holds.
  static int KeyHasParameters(std::string_view key, Language language = Language::Unknown);
  /// The first language whose text of the key is this one, ignoring case.
  static Language CompareToAllLanguages(std::string_view key, std::string_view text);
  static std::vector<std::string> GetAllKeys();
  /// Null while there is none.
  static const LocalizationTable* GetDictionary();
  static std::vector<std::string> GetAllKeysAs(std::string_view text, bool ignoreCase);
  /// Row 0 the languages' codes, row 1 their texts as written.
  static std::optional<std::vector<std::vector<std::string>>> GetRawKeyValue(std::string_view key);
  /// The markers replaced, one occurrence of each, after ";", "#r#" and "\n" are.
  static std::string Substitute(std::string text, const Arguments& arguments);

  // ---- Languages -----------------------------------------------------------------------------

  /// The codes of each language; the first is its code everywhere in the game.
  static const std::map<Language, std::vector<std::string>>& ToShort();
  /// Every code and every language's name, exact case, to its language.
  static const std::map<std::string, Language, std::less<>>& ToLanguage();

  /// ["UNK"] for a language without codes.
  static std::vector<std::string> LanguageShortCodes(Language language);
  static std::vector<std::string> LanguageShortCodes(std::string_view name);
  /// Unknown for a text that is no code nor name, such as "en".
  static Language StringToLanguage(std::string_view text);
  static std::string LanguageToString(Language language);
  static bool AreTheseSameLanguageStrings(std::string_view a, std::string_view b);
  /// The language that the device is set to; Unknown if it is none of ours.
  static Language DeviceLanguage();

  /// The language itself, or for Unknown the selected one, which is Unknown before there is one.
  static Language Resolve(Language language);
  /// The player's language. Before the settings are loaded, that of a game scene tried on its
  /// own, else Unknown, with an error, until a language is chosen.
  static Language SelectedLanguage();
  /// Tells OnLanguageChange if the language is another.
  static void ChangeLanguage(Language language);
  static void ChangeLanguage(std::string_view name) { ChangeLanguage(StringToLanguage(name)); }
  static void ClearOnLanguageChange() { OnLanguageChange.Clear(); }

  /// Whether the texts are in that language, as the first key of the table tells: each source gives
  /// all of its keys all of its languages, and the first key comes from the one that counts most.
  static bool IsLanguagePresent(Language language);
  /// False for a text that is no code nor name.
  static bool IsLanguagePresent(std::string_view codeOrName);
  /// The first code of each language of the texts.
  static std::vector<std::string> GetAllLanguages();
  static std::vector<Language> GetAllSystemLanguages();

  // ---- Fonts ---------------------------------------------------------------------------------

  /// The format's font for the language, else for Unknown, else for the settings' default
  /// language, else its first; DefaultFont for a format that nobody defines. Null without settings.
  static std::shared_ptr<engine::Font> Get_Font(Language language, std::string_view alias);
  static std::shared_ptr<engine::Font> Get_Font(std::string_view name, std::string_view alias);
  static std::shared_ptr<engine::Font> Get_Font_Auto(std::string_view alias) {
    return Get_Font(Language::Unknown, alias);
  }
  static std::shared_ptr<engine::Font> Get_Font_Default();
  static bool HasSpecialFont(Language language, std::string_view alias);
  static bool FontAliasExists(std::string_view alias);
  static bool FontFormatExists(std::string_view alias) { return FontAliasExists(alias); }
  /// Absent when the settings list no formats.
  static std::optional<std::vector<std::string>> GetAllFormatAliases();
  static std::string GetDefaultFormatAlias();

  /// A letter of the selected language, one of those that fill its grids.
  static std::string GetRandomCharacter();

  // ---- State ---------------------------------------------------------------------------------

  /// The table is ready.
  static inline bool Initilized = false;
  /// First translations of texts that were enabled before the table was ready. They run once, in
  /// order, when it is; one whose owner has gone is skipped.
  static inline engine::Signal<> AfterInitialize;
  /// Fired when the language changes.
  static inline engine::Signal<Language> OnLanguageChange;

 private:
  static const SerializableDictionary<Language, std::string>* Row(std::string_view key);
  static const LocalizationPrefs* Prefs();
  /// The selected language, if there is one yet.
  static std::optional<Language> Selected();
  static void Install(std::shared_ptr<Localization> instance);
  static void Ready();

  std::shared_ptr<LocalizationPrefs> prefs_;
  bool loadingPrefs_ = false;

  static inline std::shared_ptr<Localization> instance_;
  /// The object that runs the loads of a lazy start.
  static inline engine::Handle<engine::Object> loader_;
  static inline std::optional<Language> selectedLanguage_;
};

}  // namespace game
