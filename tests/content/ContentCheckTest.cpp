/*
 * Runs the content check and a check of the layout against the shipped content and against broken
 * files that the tests write beside it. The first two tests demand that the shipped content has no
 * problems and that its texts fit in the six languages; the others write assets with known
 * mistakes and look for the problems these must cause. The fixture shows the templates in each
 * language and gathers what the engine logs about them. Line numbers are part of many expected
 * problems, so the line breaks inside the written files matter.
 */
#include <fmt/format.h>

#include "app/Registry.h"
#include "content/ContentCheck.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/TreeLoader.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/Localization/Localization.h"

namespace content {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ContentCheckTest : public support::EngineTest {
 protected:
  // CheckContent needs the types registered and does not do so itself.
  ContentCheckTest() { app::RegisterTypes(); }

  /// Shows every template at rest in each language in turn, and answers the texts that do not
  /// fit, as "LANGUAGE: FILE: what".
  std::vector<std::string> Misfits() {
    game::Localization::Initialize(nullptr, game::Language::English, false, {});
    std::string entries;
    std::map<std::string, std::string> templateOf;
    for (const std::string& name : engine::Resources::List("templates", ".json")) {
      try {
        // Loaded just to see whether it throws. The templates go to LoadObjects together, so a
        // broken one has to be kept out of the list.
        engine::LoadTemplateTree(name);
      } catch (const engine::DataError&) {
        continue;  // CheckContent reports it
      }
      // Log messages are cut at the first "/" below, and a template's name can hold one itself, as
      // "broken/Field" does. So each gets a plain name, "Fit0", "Fit1" and so on, and templateOf
      // leads back to the file.
      std::string place = "Fit" + std::to_string(templateOf.size());
      templateOf[place] = name;
      // Puts each template under a root of its own with a Canvas. Doubled braces come out single,
      // and a comma goes before each entry but the first.
      entries += fmt::format(R"({}{{"name": "{}", "components": {{"Canvas": {{}}}},
                               "children": [{{"template": "{}"}}]}})",
                             entries.empty() ? "" : ",", place, name);
    }
    LoadObjects(entries);
    TakeLog();  // what a template says when it starts on its own is not the concern here

    std::vector<std::string> misfits;
    for (const std::string& code : kLanguages) {
      game::Localization::ChangeLanguage(code);
      // The frames run between the change of language and TakeLog, so that what they log is put
      // down to the right language.
      RunFrames(2);
      for (const std::string& message : TakeLog()) {
        if (message.find("overflows its box") == std::string::npos &&
            message.find("has no glyph") == std::string::npos) {
          continue;
        }
        // What stands before the first slash is the name of the root, such as "Fit3". A message
        // without a slash is looked up whole and not found, so the substr below is not reached
        // with npos.
        const std::size_t slash = message.find('/');
        const auto found = templateOf.find(message.substr(0, slash));
        if (found == templateOf.end()) continue;
        misfits.push_back(fmt::format("{}: templates/{}.json: {}", code, found->second,
                                      message.substr(slash + 1)));
      }
    }
    return misfits;
  }
};

TEST_F(ContentCheckTest, TheShippedContentIsSound) {
  // With the folder of the sources given, the keys and sounds in the code's literals are checked
  // as well. A failure prints one problem to a line.
  const std::vector<std::string> problems = CheckContent(GAME_SOURCES);
  EXPECT_THAT(problems, IsEmpty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

// Every template is shown at rest in each language, and each of its texts must fit its box.
TEST_F(ContentCheckTest, EveryTemplateFitsItsTextsInEveryLanguage) {
  const std::vector<std::string> misfits = Misfits();
  EXPECT_THAT(misfits, IsEmpty()) << fmt::format("{}", fmt::join(misfits, "\n"));
}

// The German word is the one too long for a box 200 wide with wrapping off. ElementsAre wants this
// misfit and no other, so the test also relies on the shipped templates to fit.
TEST_F(ContentCheckTest, ReportsATextThatOverflowsInOneLanguage) {
  WriteAsset("localization/Localization_Child.csv",
             "KEY,EN,ES,FR,DE,PT,RU\n<GO>,Go,Ir,Va,Losgehtsjetzt,Vai,Иди\n");
  WriteAsset("templates/Tight.json", R"({"size": [200, 80], "components": {
      "LocalizationText": {"Key": "<GO>", "fontSize": 40, "wrap": false}}})");
  const std::vector<std::string> misfits = Misfits();
  EXPECT_THAT(misfits, ElementsAre(AllOf(StartsWith("DE: templates/Tight.json: "),
                                         HasSubstr("\"Losgehtsjetzt\" overflows its box"))));
}

// Each broken file below stands beside the shipped ones, and must be reported at its place.
TEST_F(ContentCheckTest, ReportsEachKindOfMistakeAtItsPlace) {
  WriteAsset("localization/Localization_Template.csv",
             "KEY,EN,ES,FR,DE,PT,RU\n"
             "<GOOD>,Good,Bien,Bien,Gut,Bom,Хорошо\n"
             "<SHORT>,Short,Corto,Court,Kurz,Curto\n"
             "<COMMA>,One, two,Uno,Un,Eins,Um,Один\n"
             "<EMPTY>,Empty,Vacío,,Leer,Vazio,Пусто\n"
             "<MARKS>,Level #1#,Nivel #1#,Niveau,Level #1#,Nível #2#,Уровень #1#\n"
             "<GLYPH>,Cat,Gato,Chat,Katze,Gato,猫\n"
             "<TWICE>,#1# and #1#,#1# y #1#,#1# et #1#,#1# und #1#,#1# e #1#,#1# и #1#\n"
             "<GOOD>,Again,Otra,Encore,Wieder,Outra,Снова\n"
             "NAKED,Naked,Nudo,Nu,Nackt,Nu,Голый\n"
             "<small>,Small,Pequeño,Petit,Klein,Pequeno,Маленький\n");
  WriteAsset("localization/Localization_Child.csv",
             "KEY,EN,ES,FR,DE,PT,RU\n"
             "<CHILD>,Child,Niño,Enfant,Kind,Criança,Ребёнок\n");
  WriteAsset("templates/BrokenKey.json", R"({"components": {
      "LocalizationText": {"Key": "<NOWHERE>"}}})");
  WriteAsset("templates/BrokenType.json", R"({
      "components": {"Nonsense": {}}})");
  WriteAsset("scenes/BrokenScene.json", R"({"objects": [
      {"name": "A"},
      {"template": "NoSuchTemplate"}]})");
  WriteAsset("settings/BrokenKeys.json", R"({"$type": "NoSuchSettings",
      "title": "<ALSO_NOWHERE> and <CHILD>", "subtitle": "<child>"})");
  WriteAsset("animations/Broken.json", R"({"length": "long"})");
  // A file stops at its first mistake, so each of these has one.
  const std::vector<std::pair<std::string, std::string>> brokenReferences = {
      {"Field", R"("Image": {"sprit": "shapes/circle"})"},
      {"Sprite", R"("Image": {"sprite": "shapes/nothing"})"},
      {"Style", R"("Image": {"style": "nostyle"})"},
      {"Path", R"("TButton": {"OnClick_Event": [{"target": "#Nowhere", "action": "SetActive"}]})"},
      {"Action", R"("TButton": {"OnClick_Event": ["Fly"]})"},
      {"Sound", R"("TButton": {"sound_alias": "boing"})"},
      {"KnownSound", R"("TButton": {"sound_alias": "click"})"},
      {"BodyFormat", R"("LocalizationText": {"font": "Bold", "Key": "<CHILD>"})"},
      {"StyleFormat", R"("LocalizationText": {"style": "title"})"},
      {"BoldFormat", R"("LocalizationText": {"font": "Bold", "Format_alias": "bold"})"},
      {"BodyFont", R"("LocalizationText": {"font": "Body"})"},
      {"OwnFont", R"("LocalizationText": {"font": "Bold", "UseAutoFont": false})"}};
  for (const auto& [name, component] : brokenReferences) {
    WriteAsset("templates/broken/" + name + ".json", "{\"components\": {\n" + component + "}}");
  }
  WriteAsset("settings/remote/LOCALIZATION.json",
             R"({"localizationData": {"Key": "EN,ES", "<REMOTE>": "Remote,Remoto"}})");
  // Fixes the aliases, so that "click" is known and "boing" is not, whatever the shipped store
  // holds.
  WriteAsset("settings/SoundStoreSettings.json", R"({"$type": "SoundStoreSettings",
      "Sounds": [{"Alias": "click"}], "Musics": [{"Alias": "music"}]})");

  const std::vector<std::string> problems = CheckContent();
  const std::string csv = "localization/Localization_Template.csv:";
  // These are looked for among whatever else is reported, since the replaced texts and sounds can
  // leave shipped content with names that are no longer known.
  for (const std::string& expected : {
           csv + "3: <SHORT> has 5 texts, not 6",
           csv + "4: <COMMA> has 7 texts, not 6",
           csv + "5: <EMPTY> has no FR text",
           csv + "6: <MARKS> has the markers none in FR but #1# in EN",
           csv + "6: <MARKS> has the markers #2# in PT but #1# in EN",
           csv + "7: the RU text of <GLYPH> holds U+732B, which Body lacks",
           csv + "7: the RU text of <GLYPH> holds U+732B, which Bold lacks",
           csv + "8: the EN text of <TWICE> holds #1# more than once",
           csv + "8: the RU text of <TWICE> holds #1# more than once",
           csv + "9: <GOOD> is given again; line 2 is lost",
           csv + "10: the key NAKED must be capitals, digits and _ in angle brackets",
           csv + "11: the key <small> must be capitals, digits and _ in angle brackets",
           std::string("templates/BrokenKey.json:2: the key <NOWHERE> is in no file of texts"),
           std::string("settings/BrokenKeys.json:2: the key <ALSO_NOWHERE> is in no file"),
           std::string("settings/BrokenKeys.json:2: the key <child> is in no file"),
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
  // The place and the cause must stand in the same problem, hence AllOf inside Contains.
  EXPECT_THAT(problems,
              Contains(AllOf(HasSubstr("templates/BrokenType.json:2"), HasSubstr("Nonsense"))));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("scenes/BrokenScene.json:3"),
                                       HasSubstr("unknown template \"NoSuchTemplate\""))));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("settings/BrokenKeys.json:1"),
                                       HasSubstr("NoSuchSettings"))));
  EXPECT_THAT(problems, Contains(HasSubstr("animations/Broken.json")));
  for (const auto& [file, name] :
       std::vector<std::pair<std::string, std::string>>{{"Field", "unknown field \"sprit\""},
                                                        {"Sprite", "shapes/nothing"},
                                                        {"Style", "nostyle"},
                                                        {"Path", "unknown path \"#Nowhere\""},
                                                        {"Action", "Fly"},
                                                        {"Sound", "unknown sound \"boing\""},
                                                        {"BodyFormat", "a bold text whose"},
                                                        {"StyleFormat", "a bold text whose"}}) {
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("templates/broken/" + file + ".json:2:"),
                                         HasSubstr(name))));
  }
  // The sound counterparts of the cases above: a known alias, the bold format, the body font, and
  // a bold text that keeps its own font. The names are also file names, so a problem placed in one
  // of these files would hold its name.
  for (const char* name : {"KnownSound", "BoldFormat", "BodyFont", "OwnFont"}) {
    EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(name))));
  }
  // The remote texts define their keys.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("LOCALIZATION"))));
  // A key that the child file gives is known, whichever file names it.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("key <CHILD>"))));
}

// A file of texts without a language lacks it in every key, and content that names one is told so.
TEST_F(ContentCheckTest, ReportsAKeyThatLacksALanguageWhereItIsNamed) {
  // The header and the row both stop at PT, so the game's reader finds no Russian text for the
  // key.
  WriteAsset("localization/Localization_Child.csv",
             "KEY,EN,ES,FR,DE,PT\n<HALF>,Half,Medio,Demi,Halb,Meio\n");
  WriteAsset("templates/Half.json", R"({"components": {
      "LocalizationText": {"Key": "<HALF>"}}})");
  const std::vector<std::string> problems = CheckContent();
  EXPECT_THAT(problems, Contains(HasSubstr("Localization_Child.csv:1: the header must be")));
  EXPECT_THAT(problems,
              Contains(HasSubstr("templates/Half.json:2: the key <HALF> has no RU text")));
}

// The texts of a language are checked against the fonts that its formats give it.
TEST_F(ContentCheckTest, ChecksEachLanguageWithItsOwnFonts) {
  // Russian has an entry of its own, while the other languages get Body through Unknown. Bold is
  // the default font and so is checked for all of them.
  WriteAsset("settings/LocalizationPrefs.json",
             R"({"$type": "LocalizationPrefs", "DefaultFont": "Bold",
      "FontFormats": [{"formatAlias": "default", "fonts": {"Russian": "Bold", "Unknown": "Body"}}]})");
  WriteAsset("localization/Localization_Child.csv",
             "KEY,EN,ES,FR,DE,PT,RU\n<GLYPH>,Cat,Gato,Chat,Katze,Gato,猫\n");
  const std::vector<std::string> problems = CheckContent();
  EXPECT_THAT(problems, Contains(HasSubstr("RU text of <GLYPH> holds U+732B, which Bold lacks")));
  // If Russian were also checked with the font for Unknown, the last cell would be reported for
  // Body.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("which Body lacks"))));
}

// A key or a sound in a string of the code is checked like one in content; one in a comment is not.
TEST_F(ContentCheckTest, ReportsAKeyOrASoundThatTheCodeNamesAndTheContentLacks) {
  WriteAsset("settings/SoundStoreSettings.json", R"({"$type": "SoundStoreSettings",
      "Sounds": [{"Alias": "click"}], "Musics": [{"Alias": "music"}]})");
  const support::TempFolder sources;
  sources.Write("src/ui/Screen.cpp", R"(void Show() {
  Translate("<OK>");  // "<IN_A_COMMENT>"
  Translate("<NOT_WRITTEN>");
  sound->PlayClipAlias("click"); sound->PlayMusicAlias("music");
  sound->PlayClipAlias("boing", true);  // PlayClipAlias("commented")
}
// Translate("<COMMENTED_OUT>");
)");
  std::vector<std::string> fromCode;
  // The folder given is "src" itself and names are relative to its parent, so problems of the code
  // start with "src/"; the filter drops those of the content.
  for (const std::string& problem : CheckContent(sources.Path() / "src")) {
    if (problem.starts_with("src/")) fromCode.push_back(problem);
  }
  // ElementsAre wants these two and no more, in the order of the lines, so the known names and the
  // commented ones must have been passed over.
  EXPECT_THAT(fromCode,
              ElementsAre("src/ui/Screen.cpp:3: the key <NOT_WRITTEN> is in no file of texts",
                          "src/ui/Screen.cpp:5: unknown sound \"boing\""));
}

}  // namespace
}  // namespace content
