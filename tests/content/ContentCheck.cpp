/*
 * Loads the mounted content through the game's own loaders and gathers what is wrong with it as a
 * list of strings. The fonts are read first, then the two files of texts, whose rows are held
 * against those fonts and leave behind the known keys and the languages they lack. The other
 * assets, the sound aliases, the module lists and the remote keys follow. Last, the JSON files
 * and, if a folder is given, the sources are searched for names, and the keys and sounds among
 * them are looked up in what the earlier steps gathered. A load that throws becomes a problem, and
 * the run goes on.
 */
#include "content/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "Ads/Modules/AdModulesManager.h"
#include "Ads/Modules/AdModulesSettings.h"
#include "app/Registry.h"
#include "core/Modules/ZelkorController.h"
#include "daily/RateCheck/RateCheckModules.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Sprite.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Settings.h"
#include "engine/scenes/Styles.h"
#include "engine/scenes/TreeLoader.h"
#include "engine/text/Font.h"
#include "engine/video/VideoClip.h"
#include "services/DevTools/ZelkorTest.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace content {
namespace {

using engine::DataError;
using engine::Json;
using engine::Resources;

// The order matters: when both files give a key, what is kept of it is overwritten by the later
// file, so the child's row is the one that counts.
const std::vector<std::string> kTextFiles = {"localization/Localization_Template.csv",
                                             "localization/Localization_Child.csv"};
const std::string kPrefs = "settings/LocalizationPrefs.json";
const std::string kSoundStore = "settings/SoundStoreSettings.json";
const std::string kRemoteDefaults = "settings/remote";
const std::string kRemoteTexts = kRemoteDefaults + "/LOCALIZATION";

/// The form of a key of the texts, which the code's keys are found by.
const std::string kKey = "<[A-Z][A-Z0-9_]*>";

std::string At(const engine::Place& place) {
  return fmt::format("{}:{}", place.file ? *place.file : std::string("?"), place.line);
}

// Keeps empty cells, so "a,,b" gives three and an empty line gives one empty cell. The result is
// therefore never empty, and callers take front() without a test.
std::vector<std::string> Split(std::string_view line, char separator) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    cells.emplace_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

// Also drops the "\r" that Windows line ends leave once a file is split at "\n"; otherwise it
// would stick to the last cell, and the header would not match.
std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

/// The positional markers of a text: "#1#", "#2#"...
std::multiset<std::string> Markers(const std::string& text) {
  static const std::regex marker("#[0-9]+#");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
       it != std::sregex_iterator(); ++it) {
    // A multiset keeps repeats but not the order: "#2# of #1#" equals "#1# of #2#", as languages
    // order their words differently, while "#1# #1#" differs from "#1#".
    found.insert(it->str());
  }
  return found;
}

std::string Joined(const std::multiset<std::string>& markers) {
  std::string joined;
  for (const std::string& marker : markers) joined += (joined.empty() ? "" : " ") + marker;
  return joined.empty() ? "none" : joined;
}

// One run over the content. The early steps fill the members and the later ones read them, and Run
// moves the problems out at its end, so an object serves for a single run.
class Check {
 public:
  // The order of the steps follows from what they share: CheckRow needs fontsOf_, CheckKey needs
  // missingLanguages_ and rows_, and CheckSound needs soundAliases_. Searched for names before the
  // texts are read, the content would seem to use nothing but unknown keys.
  std::vector<std::string> Run(const std::filesystem::path& sources) {
    LoadFonts();
    for (const std::string& file : kTextFiles) ReadTexts(file);
    LoadAssets();
    ReadSoundAliases();
    CheckModules();
    CheckRemoteKeys();
    for (const std::string folder :
         {"scenes", "templates", "settings", "animations", "animators", "styles"}) {
      for (const std::string& name : Resources::List(folder, ".json")) {
        // The remote texts define keys rather than name them.
        if (folder + '/' + name == kRemoteTexts) continue;
        FindNames(folder + '/' + name + ".json");
      }
    }
    if (!sources.empty()) FindKeysInCode(sources);
    return std::move(problems_);
  }

 private:
  // Returns nothing, so that a check can write "return Note(...)" to report a problem and stop in
  // one statement.
  void Note(std::string problem) { problems_.push_back(std::move(problem)); }

  /// Runs a load, noting what it throws.
  void Try(const std::string& what, const std::function<void()>& load) {
    // The first exception ends this load, so what follows it in the same load goes unchecked. A
    // DataError is noted as it stands; the message of another exception gets `what` in front to
    // tell where it came from.
    try {
      load();
    } catch (const DataError& error) {
      Note(error.what());
    } catch (const std::exception& error) {
      Note(fmt::format("{}: {}", what, error.what()));
    }
  }

  /// The font that a format gives a language, as the translation service picks it.
  static std::shared_ptr<engine::Font> FontOf(const game::fontformatWrapper& format,
                                              game::Language language,
                                              const game::LocalizationPrefs& prefs) {
    // Tries the language itself, then the entry for Unknown, then the default language. With
    // {Russian: Bold, Unknown: Body}, Russian gets Bold and German gets Body.
    for (const game::Language each : {language, game::Language::Unknown, prefs.defaultLanguage}) {
      if (const auto* font = format.fonts.TryGetValue(each)) return *font;
    }
    return format.fonts.Count() == 0 ? prefs.DefaultFont : format.fonts.begin()->second;
  }

  /// The fonts in which each language's texts may be shown: the settings' default font, and the
  /// one that each format gives the language.
  void LoadFonts() {
    Try(kPrefs, [&] {
      const auto prefs = Resources::Load<game::LocalizationPrefs>("LocalizationPrefs");
      if (!prefs) return Note(kPrefs + ": the file is missing");
      for (const std::string& code : kLanguages) {
        std::vector<std::shared_ptr<engine::Font>>& fonts = fontsOf_[code];
        const auto add = [&](const std::shared_ptr<engine::Font>& font) {
          // Skips a null font and one already listed, so that a missing glyph is noted once for a
          // font, not once for each format that uses it.
          if (font && std::ranges::find(fonts, font) == fonts.end()) fonts.push_back(font);
        };
        add(prefs->DefaultFont);
        const game::Language language = game::Localization::StringToLanguage(code);
        for (const auto& format :
             prefs->FontFormats.value_or(std::vector<game::fontformatWrapper>{})) {
          add(FontOf(format, language, *prefs));
        }
        // Without a font the glyph check in CheckRow has nothing to compare with and would stay
        // silent, so the gap itself is noted.
        if (fonts.empty()) Note(fmt::format("{}: no font is given for {}", kPrefs, code));
      }
    });
  }

  // The texts -------------------------------------------------------------------------------------

  /// Checks the file line by line, as its authors see it, then has the game's own reader read it.
  void ReadTexts(const std::string& path) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) return Note(path + ":0: the file is missing");

    // No line is dropped here, so a line's number in the file is its index plus one, with the
    // header at index 0.
    const std::vector<std::string> lines = Split(*text, '\n');
    const std::vector<std::string> header = Split(Trim(lines.front()), ',');
    std::vector<std::string> expected = {"KEY"};
    expected.insert(expected.end(), kLanguages.begin(), kLanguages.end());
    // A wrong header does not stop the check: the rows are still read by the columns of
    // `expected`, not by those of the file.
    if (header != expected) {
      Note(fmt::format("{}:1: the header must be \"{}\"", path, fmt::join(expected, ",")));
    }

    std::map<std::string, int> rowOfKey;
    std::map<std::string, std::vector<std::string>> cellsOfKey;
    for (std::size_t index = 1; index < lines.size(); ++index) {
      if (lines[index].empty()) continue;
      const std::string here = fmt::format("{}:{}", path, index + 1);
      const std::vector<std::string> cells = Split(Trim(lines[index]), ',');
      const std::string& key = cells.front();
      if (key.empty()) {
        Note(here + ": a row without a key");
        continue;
      }
      // regex_match takes the whole cell, so "NAKED" and "<small>" both fail. The row still goes
      // through the checks below.
      if (!std::regex_match(key, std::regex(kKey))) {
        Note(fmt::format("{}: the key {} must be capitals, digits and _ in angle brackets", here,
                         key));
      }
      if (const auto [earlier, added] = rowOfKey.emplace(key, index + 1); !added) {
        Note(fmt::format("{}: {} is given again; line {} is lost", here, key, earlier->second));
      }
      // The key is one of the cells, hence the minus one in the message. "<COMMA>,One,
      // two,Uno,Un,Eins,Um,Один" splits into eight cells, so it has 7 texts, not 6.
      if (cells.size() != expected.size()) {
        Note(fmt::format("{}: {} has {} texts, not {}; a comma is written as \";\"", here, key,
                         cells.size() - 1, kLanguages.size()));
      }
      CheckRow(here, key, cells);
      rows_[key] = here;
      cellsOfKey[key] = cells;
    }

    // This second pass takes the texts as the game reads them, and its result is what CheckKey
    // relies on. The callback holds the local maps by reference, so it has to run before ReadTexts
    // returns.
    game::LoadCSVLoader::CalculateDictAndLanguages(
        std::string_view(*text), [&](std::optional<game::LocalizationTable> table, auto) {
          if (!table) return Note(path + ":1: the game reads no texts from the file");
          for (const auto& [key, texts] : *table) {
            // A key that the earlier file also gave starts afresh here, so its gaps there do not
            // count against it.
            std::vector<std::string>& missing = missingLanguages_[key];
            missing.clear();
            // For a key that the line pass did not meet this makes an empty row, which the size
            // test below passes over.
            const std::vector<std::string>& cells = cellsOfKey[key];
            for (std::size_t index = 0; index < kLanguages.size(); ++index) {
              const std::string& code = kLanguages[index];
              // A language that the table lacks altogether counts like an empty text, so a file
              // without a RU column has no RU text for its keys.
              const std::string* found =
                  texts.TryGetValue(game::Localization::StringToLanguage(code));
              if (!found || found->empty()) {
                missing.push_back(code);
                continue;
              }
              // What the game shows is what the file says, with ";" for a comma.
              if (index + 1 >= cells.size() || cells[index + 1].empty()) continue;
              // A cell cannot hold a comma, so "Yes; sure" in the file has to be "Yes, sure" in
              // the game.
              std::string written = cells[index + 1];
              std::ranges::replace(written, ';', ',');
              if (*found != written) {
                Note(fmt::format("{}: the game reads the {} text of {} as \"{}\"", rows_[key], code,
                                 key, *found));
              }
            }
          }
        });
  }

  void CheckRow(const std::string& here, const std::string& key,
                const std::vector<std::string>& cells) {
    // Stops at the shorter of the row and the header. A row of six cells is read up to PT, its
    // missing RU being covered by the count in ReadTexts; a cell too many is left out, as no
    // language belongs to it.
    const std::size_t count = std::min(cells.size(), kLanguages.size() + 1);
    for (std::size_t column = 1; column < count; ++column) {
      const std::string& code = kLanguages[column - 1];
      const std::string& cell = cells[column];
      if (cell.empty()) Note(fmt::format("{}: {} has no {} text", here, key, code));
      if (column > 1 && Markers(cell) != Markers(cells[1])) {
        Note(fmt::format("{}: {} has the markers {} in {} but {} in EN", here, key,
                         Joined(Markers(cell)), code, Joined(Markers(cells[1]))));
      }
      // Only the first of a marker given twice is filled in; the second would show as it is.
      const std::multiset<std::string> markers = Markers(cell);
      for (const std::string& marker : std::set<std::string>(markers.begin(), markers.end())) {
        if (markers.count(marker) == 1) continue;
        Note(fmt::format("{}: the {} text of {} holds {} more than once", here, code, key, marker));
      }
      // Decoding gives whole characters rather than bytes, as HasGlyph needs. Each font that lacks
      // one makes a problem of its own, so a single character can be noted for Body and again for
      // Bold.
      for (const char32_t character : engine::utf8::Decode(cell)) {
        for (const auto& font : fontsOf_[code]) {
          if (font->HasGlyph(character)) continue;
          Note(fmt::format("{}: the {} text of {} holds U+{:04X}, which {} lacks", here, code, key,
                           static_cast<unsigned>(character), font->Name()));
        }
      }
    }
  }

  // The assets ------------------------------------------------------------------------------------

  template <class Load>
  void LoadEach(const std::string& folder, const std::string& extension, Load load) {
    // The names come without the extension but with their subfolder, as in "remote/LOCALIZATION".
    // A load that answers false and one that throws both end as a problem.
    for (const std::string& name : Resources::List(folder, extension)) {
      const std::string path = folder + '/' + name + extension;
      Try(path, [&] {
        if (!load(name)) Note(path + ": the loader finds no such asset");
      });
    }
  }

  void LoadAssets() {
    Try("styles", [] { engine::Styles::Get(); });
    LoadEach("scenes", ".json",
             [](const std::string& name) { return engine::LoadSceneTree(name) != nullptr; });
    LoadEach("templates", ".json",
             [](const std::string& name) { return engine::LoadTemplateTree(name) != nullptr; });
    LoadEach("settings", ".json", [](const std::string& name) {
      // The built-in values of the remote keys are plain JSON, read by the remote settings.
      if (name.starts_with("remote/")) {
        return Resources::ReadJson("settings/" + name + ".json").has_value();
      }
      return engine::Settings::LoadAsset(name) != nullptr;
    });
    LoadEach("animations", ".json", [](const std::string& name) {
      return engine::AnimationClip::LoadAsset(name) != nullptr;
    });
    LoadEach("animators", ".json", [](const std::string& name) {
      return engine::StateMachine::LoadAsset(name) != nullptr;
    });
    LoadEach("art", ".svg",
             [](const std::string& name) { return engine::Sprite::LoadAsset(name) != nullptr; });
    LoadEach("sounds", ".wav",
             [](const std::string& name) { return engine::AudioClip::LoadAsset(name) != nullptr; });
    LoadEach("videos", ".ogv",
             [](const std::string& name) { return engine::VideoClip::LoadAsset(name) != nullptr; });
  }

  // The sounds ------------------------------------------------------------------------------------

  /// The aliases of the sound store, by which content names its sounds.
  void ReadSoundAliases() {
    Try(kSoundStore, [&] {
      const std::optional<Json> store = Resources::ReadJson(kSoundStore);
      // soundAliases_ stays unset, which CheckSound tells apart from a store without aliases.
      if (!store) return;
      // Set before the entries are read, so that a store with a mistake in it still counts as
      // present, with the aliases that come before the mistake.
      soundAliases_.emplace();
      // Sounds and music share one set, so an alias from either list is known wherever a sound is
      // named.
      for (const char* list : {"Sounds", "Musics"}) {
        if (const Json* entries = store->Find(list)) {
          for (const Json& entry : entries->AsArray()) {
            soundAliases_->insert(entry.At("Alias").AsString());
          }
        }
      }
    });
  }

  /// A field such as "sound_alias" or "clickSoundAlias" names a sound of the store.
  static bool NamesASound(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The "Alias" of the store's own entries has no "sound" in it, so the store's definitions are
    // not taken for uses.
    return name.find("sound") != std::string::npos && name.ends_with("alias");
  }

  /// A field such as "SceneName" names a scene.
  static bool NamesAScene(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with("scenename");
  }

  void CheckScene(const Json& where, const std::string& scene) {
    // Asks just whether the file is there; LoadAssets has already tried to load the scenes.
    if (!Resources::ReadFile("scenes/" + scene + ".json")) {
      Note(fmt::format("{}: unknown scene \"{}\"", At(where.Origin()), scene));
    }
  }

  void CheckSound(const Json& where, const std::string& alias) {
    CheckSound(At(where.Origin()), alias);
  }
  void CheckSound(const std::string& where, const std::string& alias) {
    if (!soundAliases_) {
      return Note(fmt::format("{}: the sound \"{}\" is named, but there is no {}", where, alias,
                              kSoundStore));
    }
    if (!soundAliases_->contains(alias)) {
      Note(fmt::format("{}: unknown sound \"{}\"", where, alias));
    }
  }

  // The modules and the remote keys --------------------------------------------------------------

  /// Each list of modules names only modules of the game, each once: an entry that no module
  /// claims starts nothing, and a dependency on it is not waited for.
  void CheckModules() {
    // Must come before the lists are read: links without an Initializer or a module are left out
    // below, and this call attaches them.
    app::AttachModules();
    std::set<std::string> modules = {game::ZelkorTest::Name};
    if (const auto catalogue = game::ZelkorController::mySettings()) {
      for (const game::ZelkorLinker& link : catalogue->Links) {
        if (link.Initializer) modules.insert(link.ZelkorName);
      }
    }
    std::set<std::string> dependencies = modules;
    // Allowed as a dependency but not as an entry of the list, hence the second set.
    dependencies.insert(game::ZelkorController::kRequireds);
    CheckModuleList("ZelkorControllerSettings", "zelkorName", modules, dependencies);

    std::set<std::string> adModules;
    if (const auto list = game::AdModulesManager::mySettings()) {
      for (const auto& link : list->Links) {
        if (link.module) adModules.insert(link.moduleName);
      }
    }
    // With an empty set of dependencies, any name under "_dependencies" in this list is reported;
    // the same goes for the rate modules below.
    CheckModuleList("AdModules", "moduleName", adModules, {});

    std::set<std::string> rateModules;
    if (const auto list = game::RateCheckModulesManager::Settings()) {
      for (const auto& link : list->Links) {
        if (link.module) rateModules.insert(link.moduleName);
      }
    }
    CheckModuleList("RateModules", "moduleName", rateModules, {});
  }

  void CheckModuleList(const std::string& name, const std::string& field,
                       const std::set<std::string>& modules,
                       const std::set<std::string>& dependencies) {
    const std::string path = "settings/" + name + ".json";
    Try(path, [&] {
      const std::optional<Json> list = Resources::ReadJson(path);
      if (!list) return Note(path + ":0: the file is missing");
      std::set<std::string> listed;
      for (const Json& entry : list->At("Links").AsArray()) {
        const Json& module = entry.At(field);
        // An unknown name is reported as such at each entry. Known names go into `listed`, and
        // insert fails for one that came before, which makes it a repeat.
        if (!modules.contains(module.AsString())) {
          Note(fmt::format("{}: \"{}\" is no module of the game", At(module.Origin()),
                           module.AsString()));
        } else if (!listed.insert(module.AsString()).second) {
          Note(fmt::format("{}: \"{}\" is listed again", At(module.Origin()), module.AsString()));
        }
        // The member is optional: Find gives null without it, and the loop then runs over an empty
        // vector.
        const Json* needs = entry.Find("_dependencies");
        for (const Json& need : needs ? needs->AsArray() : std::vector<Json>{}) {
          if (dependencies.contains(need.AsString())) continue;
          Note(fmt::format("{}: the dependency \"{}\" is no module of the game", At(need.Origin()),
                           need.AsString()));
        }
      }
    });
  }

  /// Each built-in remote value is of a key that the game reads, and each key that has a model
  /// has one; the values themselves are read by their models in the game's tests.
  void CheckRemoteKeys() {
    using Manager = game::RemoteConfigManager;
    std::set<std::string> keys;
    // The visitor is a template that gets the type of each model. The key is taken from the type,
    // so the model object itself is not looked at.
    Manager::Profile_RCSettings().ForEachModel(
        [&]<class Model>(std::string_view, std::shared_ptr<Model>&) {
          keys.emplace(Model::RC_KEY);
        });
    const std::vector<std::string> files = Resources::List(kRemoteDefaults, ".json");
    for (const std::string& file : files) {
      if (file == Manager::kVersionKey || keys.contains(file)) continue;
      Note(fmt::format("{}/{}.json:1: {} is no remote key of the game", kRemoteDefaults, file,
                       file));
    }
    // The other direction: here there is no file to point at, so the problem names the folder and
    // has no line.
    for (const std::string& key : keys) {
      if (std::ranges::find(files, key) != files.end()) continue;
      Note(fmt::format("{}: the remote key {} has no built-in value", kRemoteDefaults, key));
    }
  }

  // The names that content gives ------------------------------------------------------------------

  void FindNames(const std::string& path) {
    Try(path, [&] {
      if (const std::optional<Json> json = Resources::ReadJson(path)) FindNames(*json, "");
    });
  }

  /// Looks through every value for the texts and sounds that it names; `field` is the name of the
  /// member that holds it, if it is one.
  void FindNames(const Json& json, const std::string& field) {
    // An element has no name of its own, so strings in a list are searched for keys inside them,
    // whatever the member that holds the list is called.
    if (json.IsArray()) {
      for (const Json& element : json.AsArray()) FindNames(element, "");
    } else if (json.IsObject()) {
      if (field == "LocalizationText") CheckFontFormat(json);
      for (const auto& [name, value] : json.AsObject()) FindNames(value, name);
    } else if (json.IsString()) {
      const std::string& text = json.AsString();
      if (text.empty()) return;
      // The whole text is the key here, so one without angle brackets is looked up too. These
      // three kinds of field return at once; the search inside the text below is for the others.
      if (field == "Key") return CheckKey(At(json.Origin()), text);
      if (NamesASound(field)) return CheckSound(json, text);
      if (NamesAScene(field)) return CheckScene(json, text);
      // Also what looks like a key in another case, which no text can have.
      static const std::regex key("<[A-Za-z0-9_]+>");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), key);
           it != std::sregex_iterator(); ++it) {
        CheckKey(At(json.Origin()), it->str());
      }
    }
  }

  /// A translated text takes the font of its format, which is the body font unless it says
  /// otherwise: one that asks for the bold font, itself or by its style, must say "bold" too.
  void CheckFontFormat(const Json& fields) {
    const Json* alias = fields.Find("Format_alias");
    const Json* automatic = fields.Find("UseAutoFont");
    // Leaves two cases alone: a format other than "default", and UseAutoFont set to false. With
    // neither field given, the text is checked.
    if ((alias && alias->AsString() != "default") || (automatic && !automatic->AsBool())) return;
    std::string font;
    Try(At(fields.Origin()), [&] {
      // Goes through the layers that the styles make of the fields, and the last one to name a
      // font wins. So {"style": "title"} is caught if that style asks for Bold, though the text
      // itself names no font.
      for (const Json* layer : engine::Styles::Get().Expand(fields)) {
        if (const Json* named = layer->Find("font")) font = named->AsString();
      }
    });
    if (font == "Bold") {
      Note(
          fmt::format("{}: a bold text whose \"Format_alias\" is not \"bold\" is shown in the body "
                      "font once translated",
                      At(fields.Origin())));
    }
  }

  /// The keys that the code names in its string literals, such as Translate("<WIN_TITLE>"), and the
  /// sounds that it plays by alias, such as PlayClipAlias("click"); what follows "//" on a line is
  /// a comment, and is skipped.
  void FindKeysInCode(const std::filesystem::path& sources) {
    // The quotes are part of the pattern, so the key must be the whole literal; group 1 is the key
    // without them.
    static const std::regex key("\"(" + kKey + ")\"");
    // Matches up to the closing quote, so further arguments may follow, as in
    // PlayClipAlias("boing", true). That quote is written with a backslash because a bare one
    // after the parenthesis would end the raw string.
    static const std::regex sound(R"(Play(?:Clip|Music)Alias\("([^"]+)\")");
    std::vector<std::filesystem::path> files;
    // The folder must exist: the iterator throws if it cannot open it, and no Try surrounds this
    // search.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
      const std::filesystem::path extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
        files.push_back(entry.path());
      }
    }
    // The iterator gives the files in no set order; sorting keeps the order of the problems the
    // same from run to run.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
      // Relative to the parent, so the name keeps the folder itself: the sources "game/src" give
      // "src/ui/Screen.cpp".
      const std::string name = std::filesystem::relative(file, sources.parent_path()).string();
      std::ifstream stream(file);
      std::string line;
      for (int number = 1; std::getline(stream, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), key);
             it != std::sregex_iterator(); ++it) {
          CheckKey(fmt::format("{}:{}", name, number), (*it)[1].str());
        }
        for (auto it = std::sregex_iterator(code.begin(), code.end(), sound);
             it != std::sregex_iterator(); ++it) {
          CheckSound(fmt::format("{}:{}", name, number), (*it)[1].str());
        }
      }
    }
  }

  void CheckKey(const std::string& where, const std::string& key) {
    // A key that the game reads has an entry even if it lacks nothing, with an empty list. So no
    // entry means an unknown key, and a filled list means missing texts.
    const auto found = missingLanguages_.find(key);
    if (found == missingLanguages_.end()) {
      return Note(fmt::format("{}: the key {} is in no file of texts", where, key));
    }
    if (!found->second.empty()) {
      // Names two places: where the key is used, and in brackets the row of the texts that has the
      // gap.
      Note(fmt::format("{}: the key {} has no {} text ({})", where, key,
                       fmt::join(found->second, ", "), rows_[key]));
    }
  }

  /// By language code.
  std::map<std::string, std::vector<std::shared_ptr<engine::Font>>> fontsOf_;
  /// Of every key that the game reads, the languages in which it has no text.
  std::map<std::string, std::vector<std::string>> missingLanguages_;
  /// Where each key is written.
  std::map<std::string, std::string> rows_;
  /// None when the game has no sound store.
  std::optional<std::set<std::string>> soundAliases_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckContent(const std::filesystem::path& sources) {
  return Check().Run(sources);
}

}  // namespace content
