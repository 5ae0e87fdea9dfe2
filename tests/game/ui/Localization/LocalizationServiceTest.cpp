/*
 * Checks the localization service from loading its files to answering keys, choosing a language
 * and picking fonts. The fixture writes a template and a child file; the service merges them with
 * the child first and keeps the table, the preferences and the selected language in shared state.
 * Most tests call Initialize through Start and then ask the static methods. Others ask before any
 * start, or start through the game's modules, to check the order in which the early load and the
 * real start may end.
 */
#include "GameFlow/GameFlowInitializers.h"
#include "engine/base/Utf8.h"
#include "engine/text/Font.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationInitializer.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The last row has only empty cells, so its key exists while its texts are blank.
constexpr auto kTemplate = R"(KEY,EN,ES,FR
<PLAY>,Play,Jugar,Jouer
<LEVEL>,Level #1# of #2#,Nivel #1# de #2#,Niveau #1# sur #2#
<ONLY_FR>,,,
)";
// The child adds German and lacks French. Its <PLAY> hides the template's row completely, and many
// expected values below depend on that.
constexpr auto kChild = R"(KEY,EN,ES,DE
<PLAY>,Begin,Empezar,Los
<HELLO>,Hello,Hola,Hallo
)";

class LocalizationServiceTest : public GameTest {
 protected:
  LocalizationServiceTest() {
    // Written before any start, so a test can still replace a file before it calls Start.
    WriteAsset("localization/Localization_Template.csv", kTemplate);
    WriteAsset("localization/Localization_Child.csv", kChild);
  }

  /// The module's start, for a profile that has chosen `chosen` or for a new one.
  std::vector<Language> Start(std::optional<Language> chosen, bool useSystemDefault = true) {
    auto prefs = std::make_shared<LocalizationPrefs>();
    prefs->useSystemDefault = useSystemDefault;
    std::vector<Language> stored;
    Localization::Initialize(prefs, chosen.value_or(English), !chosen,
                             [&](Language language) { stored.push_back(language); });
    return stored;
  }
};

TEST_F(LocalizationServiceTest, KeysAnswerTheirTextOrAnErrorText) {
  Start(Spanish);
  // The child's texts win, and a key that only the child has lacks French.
  EXPECT_EQ(Localization::Translate("<PLAY>"), "Empezar");
  // The child's row lacks French, so its English is used. The template's "Jouer" is not looked at.
  EXPECT_EQ(Localization::Translate("<PLAY>", French, {}), "Begin");
  EXPECT_EQ(Localization::Translate("<HELLO>", German, {}), "Hallo");
  EXPECT_EQ(Localization::Translate("<LEVEL>", {"3", "7"}), "Nivel 3 de 7");
  // This text means that the key is not in the table; [er1] below means that the key is there but
  // has no text in the selected language or in English.
  EXPECT_EQ(Localization::Translate("<NONE>"), "[er2]");
  EXPECT_EQ(Localization::Translate(""), "[er2]");
  // This edits the live table. The empty cells have to go first, because an empty text still
  // counts as a text.
  Localization::local().dict->At("<ONLY_FR>").Remove(English);
  Localization::local().dict->At("<ONLY_FR>").Remove(Spanish);
  EXPECT_EQ(Localization::Translate("<ONLY_FR>"), "[er1]");
  EXPECT_EQ(Localization::TranslateNoError("<ONLY_FR>"), "<ONLY_FR>");
  EXPECT_EQ(Localization::TranslateNoError("<NONE>"), "<NONE>");
  EXPECT_EQ(Localization::TranslateNoError("<HELLO>"), "Hola");

  EXPECT_TRUE(Localization::KeyExists("<HELLO>"));
  EXPECT_FALSE(Localization::KeyExists(""));
  // The comparison ignores case: "HALLO" matches the German "Hallo".
  EXPECT_EQ(Localization::CompareToAllLanguages("<HELLO>", "HALLO"), German);
  EXPECT_EQ(Localization::CompareToAllLanguages("<HELLO>", "Ciao"), Unknown);
  // The child's keys come first and the template's new ones follow, so <LEVEL> stands after
  // <HELLO>.
  EXPECT_THAT(Localization::GetAllKeys(), ElementsAre("<PLAY>", "<HELLO>", "<LEVEL>", "<ONLY_FR>"));
  EXPECT_THAT(Localization::GetAllKeysAs("<l", true), ElementsAre("<LEVEL>"));
  EXPECT_THAT(Localization::GetAllKeysAs("<l", false), IsEmpty());
  // The first entry is a header with the names of the languages the key has, so French is missing
  // from it.
  EXPECT_EQ(Localization::GetRawKeyValue("<HELLO>")->front(),
            (std::vector<std::string>{"EN", "ES", "DE"}));
  EXPECT_FALSE(Localization::GetRawKeyValue("<NONE>"));
  EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("EN", "ES", "DE", "FR"));
}

TEST(LocalizationSubstituteTest, MarkersTakeTheirArgumentsOnceAfterTheLineBreaks) {
  struct Case {
    std::string text;
    std::vector<std::string> arguments;
    std::string shown;
  };
  // Each argument replaces only the first marker of its number, and a marker without an argument
  // stays. Semicolons and line breaks are handled before the arguments, so "x;y" keeps its
  // semicolon. The arguments go in one after another: "#2#" put in for #1# makes "#2# #2#", and
  // the second argument then replaces the first of these, giving "z #2#".
  const Case cases[] = {
      {"Nivel #1# de #2#", {"3", "7"}, "Nivel 3 de 7"},
      {"Nivel #1# de #2#", {"3"}, "Nivel 3 de #2#"},
      {"#1# y #1#", {"a"}, "a y #1#"},
      {"a;b#r#c\\nd", {}, "a,b\nc\nd"},
      {"#1#", {"x;y"}, "x;y"},
      {"#1# #2#", {"#2#", "z"}, "z #2#"},
      {"#2# only", {"a", "b"}, "b only"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Localization::Substitute(test.text, test.arguments), test.shown) << test.text;
  }
}

TEST_F(LocalizationServiceTest, KeyHasParametersCountsEachMarkerOnce) {
  WriteAsset("localization/Localization_Child.csv", "KEY,EN\n<A>,#1# #1# #6# #3#\n<B>,none");
  Start(English);
  // The text has #1# twice and three different markers in all, yet the answer is 2: repeats do not
  // count, and not every number is recognised.
  EXPECT_EQ(Localization::KeyHasParameters("<A>"), 2);
  EXPECT_EQ(Localization::KeyHasParameters("<B>"), 0);
  EXPECT_EQ(Localization::KeyHasParameters("<NONE>"), 0);
}

TEST_F(LocalizationServiceTest, AChangeOfLanguageIsToldOnceAndOnlyIfItIsAnother) {
  Start(English);
  std::vector<Language> told;
  Localization::OnLanguageChange.Add(this, [&](Language language) { told.push_back(language); });
  // English is already selected, so this call is not told; neither is the last one, which repeats
  // Spanish as a value after it was set by name.
  Localization::ChangeLanguage(English);
  Localization::ChangeLanguage("ES");
  Localization::ChangeLanguage(Spanish);
  EXPECT_THAT(told, ElementsAre(Spanish));
  EXPECT_EQ(Localization::Translate("<HELLO>"), "Hola");
  // The choice is also written to the preferences the service was started with.
  EXPECT_EQ(Localization::local().myPreferences()->selectedLanguage, Spanish);

  // A name that is no language selects none, and the texts fall back to English.
  Localization::ChangeLanguage("Klingon");
  // Unknown is told like any other change, since it differs from Spanish.
  EXPECT_THAT(told, ElementsAre(Spanish, Unknown));
  EXPECT_EQ(Localization::Translate("<HELLO>"), "Hello");
}

TEST_F(LocalizationServiceTest, TheFirstKeyOfTheTableTellsWhichLanguagesArePresent) {
  Start(English);
  // French is among the languages, but the child, which gave the first key, lacks it.
  EXPECT_THAT(Localization::GetAllSystemLanguages(), ElementsAre(English, Spanish, German, French));
  // Names are matched with their case, so "DE" is found and "de" below is not.
  EXPECT_TRUE(Localization::IsLanguagePresent("DE"));
  EXPECT_FALSE(Localization::IsLanguagePresent(French));
  EXPECT_FALSE(Localization::IsLanguagePresent("de"));
}

TEST_F(LocalizationServiceTest, ANewProfileTakesTheDeviceLanguageIfTheTextsHaveIt) {
  struct Case {
    std::string device;
    bool useSystemDefault;
    Language chosen;
  };
  // French is in the template, but the first key lacks it, so a French device gets English. An
  // empty device language also gives English, and with the system default switched off the
  // device's Spanish is ignored.
  const Case cases[] = {
      {"de", true, German}, {"fr", true, English}, {"", true, English}, {"es", false, English}};
  for (const Case& test : cases) {
    platform::Device::Current().language = test.device;
    // Each pass starts the service again with new preferences, so no choice carries over from the
    // pass before.
    EXPECT_THAT(Start(std::nullopt, test.useSystemDefault), ElementsAre(test.chosen))
        << test.device;
    EXPECT_EQ(Localization::SelectedLanguage(), test.chosen) << test.device;
  }
  platform::Device::Current().language = "de";
  // A profile with a choice keeps it even though the device speaks German, and nothing is stored
  // again.
  EXPECT_THAT(Start(Spanish), IsEmpty());
  EXPECT_EQ(Localization::SelectedLanguage(), Spanish);
}

TEST_F(LocalizationServiceTest, TextsEnabledTooEarlyAreTranslatedOnceTheTableIsThere) {
  int translated = 0;
  Localization::AfterInitialize.Add(this, [&] {
    ++translated;
    // One that queues itself meanwhile waits for the next start.
    Localization::AfterInitialize.Add(this, [&] { translated += 10; });
  });
  std::vector<Language> told;
  Localization::OnLanguageChange.Add(this, [&](Language language) { told.push_back(language); });
  Start(English);  // The asset's language already, so no change is told.
  // The handler that was added during the run would have made this 11.
  EXPECT_EQ(translated, 1);
  EXPECT_THAT(told, IsEmpty());
  EXPECT_TRUE(Localization::Initilized);
}

TEST_F(LocalizationServiceTest, WithoutAFileOfTextsEveryKeyShowsItself) {
  WriteAsset("localization/Localization_Child.csv", "");
  auto prefs = std::make_shared<LocalizationPrefs>();
  // The name has neither folder nor extension. The template is still in place, but its texts alone
  // do not make a table.
  prefs->LocalizationCSV_Child = "Missing";
  Localization::Initialize(prefs, English, false, {});
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("file of texts is missing")));
  EXPECT_FALSE(Localization::Initilized);
  EXPECT_EQ(Localization::Translate("<PLAY>"), "<PLAY>");
  // Each reading of the log empties it, so this sees only the message from the line before.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("No Dict")));
  EXPECT_EQ(Localization::TranslateNoError("<PLAY>"), "<PLAY>");
  EXPECT_FALSE(Localization::KeyExists("<PLAY>"));
}

TEST_F(LocalizationServiceTest, TheModuleStartsInTheProfileLanguageAndKeepsANewChoice) {
  platform::Device::Current().language = "es";
  // The profile has to be loaded first, because the localization module reads the chosen language
  // from it and stores a new one there.
  StartModules<GameFlowInitializer_ProfileLoad, LocalizationInitializer>();
  EXPECT_TRUE(Localization::Initilized);
  EXPECT_EQ(Localization::SelectedLanguage(), Spanish);
  EXPECT_EQ(GameFlow_Template::i()->Profile->Settings.ChosenLanguage, Spanish);
  EXPECT_EQ(Localization::Translate("<HELLO>"), "Hola");
  EXPECT_EQ(Localization::Get_Font_Auto("bold"), engine::Resources::Load<engine::Font>("Bold"));
  EXPECT_EQ(Localization::Get_Font_Auto("default"), engine::Resources::Load<engine::Font>("Body"));
}

TEST_F(LocalizationServiceTest, AskedForEarlyTheServiceFillsItselfFromTheFiles) {
  // The first question comes too early for an answer, so the key itself is shown, but it also
  // starts the load from the files.
  EXPECT_EQ(Localization::Translate("<HELLO>"), "<HELLO>");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("No Dict")));
  EXPECT_FALSE(Localization::Initilized);
  // The early load works over several frames and ends by removing its helper object, which the
  // last check looks for.
  RunFrames(4);
  EXPECT_TRUE(Localization::Initilized);
  EXPECT_EQ(Localization::Translate("<PLAY>", Spanish, {}), "Empezar");
  EXPECT_NE(Localization::local().myPreferences(), nullptr);
  EXPECT_EQ(engine::World::FindNamed("_LocLoader"), nullptr);
}

TEST_F(LocalizationServiceTest, AnEarlyStartThatEndsAfterTheModuleLeavesItsTableAlone) {
  WriteAsset("localization/Other.csv", "KEY,EN\n<OTHER>,Other");
  // Merely getting the service starts the early load, which is still under way when Initialize
  // brings in another child file.
  Localization::local();
  auto prefs = std::make_shared<LocalizationPrefs>();
  prefs->LocalizationCSV_Child = "Other";
  Localization::Initialize(prefs, English, false, {});
  RunFrames(4);
  // <HELLO> is only in the default child file. Its absence shows that the early load did not
  // overwrite the table when it ended.
  EXPECT_THAT(Localization::GetAllKeys(), ElementsAre("<OTHER>", "<PLAY>", "<LEVEL>", "<ONLY_FR>"));
  EXPECT_EQ(engine::World::FindNamed("_LocLoader"), nullptr);
}

TEST_F(LocalizationServiceTest, FontsComeFromTheFormatThenUnknownThenTheDefaultLanguage) {
  const auto body = engine::Resources::Load<engine::Font>("Body");
  const auto bold = engine::Resources::Load<engine::Font>("Bold");
  auto prefs = std::make_shared<LocalizationPrefs>();
  prefs->DefaultFont = body;
  prefs->defaultLanguage = Spanish;
  prefs->FontFormats = std::vector<fontformatWrapper>{
      {"every", {{Unknown, bold}}},
      {"split", {{German, bold}, {Spanish, body}}},
      {"firstOnly", {{German, bold}}},
      {"empty", {}},
  };
  Localization::Initialize(prefs, French, false, {});
  // Russian has no entry of its own, so the one for Unknown serves it.
  EXPECT_EQ(Localization::Get_Font(Russian, "every"), bold);
  EXPECT_EQ(Localization::Get_Font(German, "split"), bold);
  // French is selected, and "split" has neither French nor Unknown, so the default language's
  // Spanish entry gives the font.
  EXPECT_EQ(Localization::Get_Font_Auto("split"), body);
  // Without the default language either, the first entry is used.
  EXPECT_EQ(Localization::Get_Font(French, "firstOnly"), bold);
  // A format without entries gives DefaultFont, and so does an alias that does not exist.
  EXPECT_EQ(Localization::Get_Font(French, "empty"), body);
  EXPECT_EQ(Localization::Get_Font(German, "nobody"), body);
  EXPECT_EQ(Localization::Get_Font("German", "split"), bold);
  EXPECT_EQ(Localization::Get_Font("Klingon", "split"), body);
  EXPECT_TRUE(Localization::HasSpecialFont(German, "split"));
  // Only an entry for the language itself counts as special, not the one for Unknown.
  EXPECT_FALSE(Localization::HasSpecialFont(German, "every"));
  EXPECT_THAT(*Localization::GetAllFormatAliases(),
              ElementsAre("every", "split", "firstOnly", "empty"));
  EXPECT_EQ(Localization::GetDefaultFormatAlias(), "every");
  // The service shares this object with the test, so the change shows without another start. No
  // formats at all gives no list of aliases, rather than an empty one.
  prefs->FontFormats.reset();
  EXPECT_FALSE(Localization::GetAllFormatAliases());
  EXPECT_EQ(Localization::GetDefaultFormatAlias(), "");
}

TEST_F(LocalizationServiceTest, ARandomCharacterIsALetterOfTheLanguage) {
  Start(Russian);
  // The letter is random, so one draw would prove little.
  for (int i = 0; i < 50; ++i) {
    const std::string letter = Localization::GetRandomCharacter();
    EXPECT_NE(std::string_view("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ").find(letter),
              std::string_view::npos)
        << letter;
    // The search above works on bytes and would also accept an empty string or several letters in
    // a row. A Russian letter takes two bytes in UTF-8, so the length is counted in characters.
    EXPECT_EQ(engine::utf8::Length(letter), 1u);
  }
}

}  // namespace
}  // namespace game
