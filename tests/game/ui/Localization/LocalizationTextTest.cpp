/*
 * Drives the components that show translated content: texts with their own layout, translators
 * placed beside a plain text, image switchers, and the small MultiText and LocalizableString
 * helpers. The fixture writes a two-language table, Start loads it with a set of fonts, and Show
 * builds one label on a canvas. After that a test calls Translate on the label or changes the
 * language for all listeners, and reads back text, font and log. Most tests call Start before
 * Show, and one reverses this to cover labels that exist before the table does.
 */
#include "engine/graphics/Image.h"
#include "engine/text/Font.h"
#include "game/GameTest.h"
#include "ui/Localization/LocalizableString.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationImageSwitcher.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Localization/LocalizationText.h"
#include "ui/Localization/LocalizationText_TMP.h"
#include "ui/Localization/MultiText.h"

namespace game {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalizationTextTest : public GameTest {
 protected:
  LocalizationTextTest() {
    // The table has only EN and ES. In a text, #1# marks the place of the first argument, so
    // "Level #1#" with "5" reads "Level 5".
    WriteAsset("localization/Localization_Template.csv", "KEY,EN,ES\n<PLAY>,Play,Jugar\n");
    WriteAsset(
        "localization/Localization_Child.csv",
        "KEY,EN,ES\n<LEVEL>,Level #1#,Nivel #1#\n<NAME>,Hi <color=teal>#1#</color>,Hola #1#\n");
  }

  void Start(Language language) {
    auto prefs = std::make_shared<LocalizationPrefs>();
    prefs->DefaultFont = Font("Body");
    // Body and Bold swap between the languages, so a font check can tell which entry was used:
    // under "default", English gives Body and Spanish gives Bold.
    prefs->FontFormats = std::vector<fontformatWrapper>{
        {"default", {{Spanish, Font("Bold")}, {English, Font("Body")}}},
        {"bold", {{Unknown, Font("Bold")}}}};
    prefs->defaultLanguage = English;
    Localization::Initialize(prefs, language, false, {});
  }

  // The second argument is pasted as raw JSON right after the key, so it must start with a comma,
  // as in , "ForceAllCaps": true. Neither argument is escaped.
  void Show(std::string_view key, std::string_view more = "") {
    LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Label", "size": [900, 100], "components": {"LocalizationText": {"Key": ")" +
                std::string(key) + "\"" + std::string(more) + "}}}]}");
  }
  static LocalizationText& Label() { return At<LocalizationText>("Canvas/Label"); }
  static std::shared_ptr<engine::Font> Font(const char* name) {
    return engine::Resources::Load<engine::Font>(name);
  }
};

TEST_F(LocalizationTextTest, ATextFollowsTheLanguageAndKeepsItsArguments) {
  Start(English);
  Show("<LEVEL>");
  EXPECT_EQ(Label().text, "Level arg1");
  // Unknown means the current language here, and the label keeps its key. The arguments are
  // stored, which is why the change to Spanish below still shows the 5.
  Label().Translate(Unknown, {"5"});
  EXPECT_EQ(Label().text, "Level 5");
  Localization::ChangeLanguage(Spanish);
  EXPECT_EQ(Label().text, "Nivel 5");

  // Arguments given with a new key are kept too, so a change of language still shows them.
  Label().Translate("<LEVEL>", Unknown, {"9"});
  EXPECT_EQ(Label().text, "Nivel 9");
  Localization::ChangeLanguage(English);
  EXPECT_EQ(Label().text, "Level 9");
}

TEST_F(LocalizationTextTest, OnlyTheFormWithArgumentsAndANewKeyKeepsTheCase) {
  Start(English);
  Show("<PLAY>", R"(, "ForceAllCaps": true)");
  EXPECT_EQ(Label().text, "PLAY");
  // This form, with a new key and arguments, skips ForceAllCaps, so the text reads "Level x" and
  // not "LEVEL X".
  Label().Translate("<LEVEL>", Unknown, {"x"});
  EXPECT_EQ(Label().text, "Level x");
  Label().Translate("<PLAY>", Spanish);
  EXPECT_EQ(Label().text, "JUGAR");
  // The key is still <PLAY> from the call before. Its text has no #1#, so "y" appears nowhere, and
  // the capitals are back because no new key was given.
  Label().Translate(English, {"y"});
  EXPECT_EQ(Label().text, "PLAY");
}

TEST_F(LocalizationTextTest, AFailedTranslationLeavesTheTextAndLogs) {
  Start(English);
  Show("<PLAY>");
  Label().Translate("<MISSING>", Spanish);  // The key stays <PLAY>.
  EXPECT_EQ(Label().Key, "<PLAY>");
  // The unknown key is dropped but the language passed with it still counts, so the old key is
  // shown in Spanish although English is selected.
  EXPECT_EQ(Label().text, "Jugar");
  Label().Key = "<MISSING>";
  Label().Translate();
  EXPECT_EQ(Label().text, "Jugar");
  // Two calls met the missing key, yet the log holds a single entry.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Localization Error: Key not found: <MISSING>")));
  Label().Key = "";
  Label().Translate();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LocalizationTextTest, TheFontFollowsTheFormatUnlessAutoFontIsOff) {
  Start(English);
  Show("<PLAY>", R"(, "Format_alias": "default")");
  EXPECT_EQ(Label().font, Font("Body"));
  Localization::ChangeLanguage(Spanish);
  EXPECT_EQ(Label().font, Font("Bold"));
  // The default font wins over the format: Spanish would give Bold under "default", but
  // DefaultFont is Body.
  Label().UseDefaultFont = true;
  Label().Translate();
  EXPECT_EQ(Label().font, Font("Body"));
  Label().UseAutoFont = false;
  // Bold is chosen by hand because both the default font and the English format would give Body,
  // so a font that was still set automatically would show up below. The text itself goes on
  // following the language.
  Label().font = Font("Bold");
  Localization::ChangeLanguage(English);
  EXPECT_EQ(Label().font, Font("Bold"));
  EXPECT_EQ(Label().text, "Play");
}

TEST_F(LocalizationTextTest, TextsShownBeforeTheTableAreTranslatedWhenItComes) {
  Show("<PLAY>", R"(, "text": "…")");
  EXPECT_EQ(Label().text, "…");
  // Turning the object off and on before any table exists must not lose its wait for the first
  // one.
  Label().Owner().SetActive(false);
  Label().Owner().SetActive(true);
  Start(Spanish);
  EXPECT_EQ(Label().text, "Jugar");
  // A disabled text no longer follows the language.
  Label().SetEnabled(false);
  Localization::ChangeLanguage(English);
  EXPECT_EQ(Label().text, "Jugar");
}

TEST_F(LocalizationTextTest, APlayersNameIsShownWithItsTagsAsWritten) {
  Start(English);
  Show("<NAME>");
  Label().Translate(Unknown, {"Ann"});
  RunFrames();
  // Tags from the table are markup and vanish from the shown text, while the argument placed
  // between them stays.
  EXPECT_EQ(Label().ShownText(), "Hi Ann");
  // Text set this way is shown literally, so a tag inside a name cannot change the look of the
  // label.
  Label().SetUntrustedText("<color=red>Bob</color>");
  RunFrames();
  EXPECT_EQ(Label().ShownText(), "<color=red>Bob</color>");
}

TEST_F(LocalizationTextTest, OnTranslatedHearsEachNewLayout) {
  Start(English);
  Show("<PLAY>");
  std::vector<std::string> heard;
  Label().OnTranslated.Add(this, [&](const std::string& text) { heard.push_back(text); });
  RunFrames();  // Laid out as before.
  Localization::ChangeLanguage(Spanish);
  RunFrames(2);
  // The frame before the change reports nothing, and two frames after it still give one entry, so
  // listeners hear new layouts and not every frame.
  EXPECT_THAT(heard, ElementsAre("Jugar"));
}

TEST_F(LocalizationTextTest, APlainTextBesideATranslatorTakesTheTextOnly) {
  Start(English);
  // The translator has no text of its own and works on the Text component of the same object. The
  // label's font is set to Bold so that the last check can show that only the text is replaced.
  LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Label", "components": {"Text": {"text": "x", "font": "Bold"},
                                       "LocalizationText_TMP": {"Key": "<PLAY>"}}},
      {"name": "Stale", "components": {"Text": {"text": "y"},
                                       "LocalizationText_TMP": {"Key": "<GONE>"}}}]})");
  auto& translator = At<LocalizationText_TMP>("Canvas/Label");
  EXPECT_EQ(translator.text(), "Play");
  // One that could not translate still reads the text it shows.
  EXPECT_EQ(At<LocalizationText_TMP>("Canvas/Stale").text(), "y");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Key not found: <GONE>")));
  At<LocalizationText_TMP>("Canvas/Stale").SetEnabled(false);
  Localization::ChangeLanguage(Spanish);
  EXPECT_EQ(translator.text(), "Jugar");
  translator.Translate("<MISSING>", English);
  // A key that fails to translate is not stored, so the next change of language still uses <PLAY>.
  EXPECT_EQ(translator.Key, "<PLAY>");
  EXPECT_EQ(At<engine::Text>("Canvas/Label").font, Font("Bold"));
}

TEST_F(LocalizationTextTest, AnImageTakesThePictureOfItsLanguageOrAFallback) {
  Start(Spanish);
  // The language is Spanish, but Flag lists only an English picture and must fall back to it.
  // Empty has nothing to fall back to, so it keeps its own sprite and is the one that logs.
  LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Flag", "components": {"Image": {},
         "LocalizationImageSwitcher": {"Images": {"English": "shapes/circle"}}}},
      {"name": "Empty", "components": {"Image": {"sprite": "shapes/circle"},
         "LocalizationImageSwitcher": {"Images": {}}}}]})");
  const auto circle = engine::Resources::Load<engine::Sprite>("shapes/circle");
  EXPECT_EQ(At<engine::Image>("Canvas/Flag").sprite, circle);
  EXPECT_EQ(At<engine::Image>("Canvas/Empty").sprite, circle);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("No Image found")));
}

TEST_F(LocalizationTextTest, AMultiTextReadsTheFirstTextAndWritesThemAll) {
  Start(English);
  LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "A", "components": {"Text": {"text": "a", "fontSize": 40}}},
      {"name": "B", "components": {"Text": {"text": "b", "fontSize": 41.5}}}]})");
  // The third place stays empty, so reads and writes have to skip it.
  MultiText both(At<engine::Text>("Canvas/A"), At<engine::Text>("Canvas/B"), {});
  EXPECT_EQ(both.text(), "a");
  both.SetText("c");
  EXPECT_EQ(At<engine::Text>("Canvas/B").text, "c");
  both.SetFontSize(50.5f);
  // The getter gives a whole number, 50 for 50.5, while the texts themselves keep the exact size.
  EXPECT_EQ(both.fontSize(), 50);
  EXPECT_EQ(At<engine::Text>("Canvas/B").fontSize, 50.5f);
  EXPECT_FALSE(both == nullptr);
  EXPECT_TRUE(both.Equals(&both));

  // An empty holder equals nullptr but no holder, not even itself, so code that compares two
  // holders must test for null first.
  const MultiText empty;
  EXPECT_TRUE(empty == nullptr);
  EXPECT_FALSE(empty.Equals(&empty));
  EXPECT_FALSE(both.Equals(&empty));
  EXPECT_TRUE(both == both);
  // Equality goes by the holder object and not by the texts it holds, so a copy differs from its
  // source.
  EXPECT_FALSE(both == MultiText(both));
  EXPECT_FALSE(empty == empty);
  // The hash of an empty holder is a fixed negative number, which the cast wraps into the unsigned
  // range.
  EXPECT_EQ(empty.Hash(), static_cast<std::size_t>(-2123065216));
  try {
    (void)empty.text();
    // Without this line a call that throws nothing would let the test pass.
    ADD_FAILURE() << "an empty holder has no text";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "MultiText Reference is null");
  }
}

TEST_F(LocalizationTextTest, AStringWithBracketsIsTranslatedIfTheTableHasIt) {
  Start(Spanish);
  const LocalizableString key = "<PLAY>";
  // Brackets alone do not make a translation: a key the table lacks comes back unchanged.
  const LocalizableString unknownKey = std::string("<NOT A KEY>");
  const LocalizableString plain = "Play";
  EXPECT_TRUE(key.translatable);
  EXPECT_EQ(key.GetString(), "Jugar");
  EXPECT_EQ(static_cast<std::string>(unknownKey), "<NOT A KEY>");
  EXPECT_FALSE(plain.translatable);
  EXPECT_EQ(plain.GetString(), "Play");
  EXPECT_TRUE(key == "<PLAY>");
  // A null pointer gives a string without a value, which is distinct from an ordinary text.
  EXPECT_FALSE(LocalizableString(nullptr).value);
}

}  // namespace
}  // namespace game
