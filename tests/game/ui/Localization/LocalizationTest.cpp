/*
 * Checks how language codes and names resolve, which language counts as selected before and after
 * set-up, and which languages the loaded tables offer. Localization is used through static calls,
 * so the state they share is what each test steers. Every test starts with no language chosen and
 * no table. ChangeLanguage, a controller's Test_Language or Initialize then supplies the language,
 * and IsLanguagePresent has an answer only after Initialize.
 */
#include "game/GameTest.h"
#include "gameplay/GameController/GameController_Template.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;

class LocalizationTest : public GameTest {};

TEST_F(LocalizationTest, CodesAndNamesMapToLanguagesInExactCase) {
  EXPECT_EQ(Localization::StringToLanguage("ZH-T"), Language::ChineseTraditional);
  EXPECT_EQ(Localization::StringToLanguage("Hugarian"), Language::Hungarian);
  EXPECT_EQ(Localization::StringToLanguage("SerboCroatian"), Language::SerboCroatian);
  // Matching is by exact case, so the lower-case form of a valid code gives Unknown instead of
  // English.
  EXPECT_EQ(Localization::StringToLanguage("en"), Language::Unknown);
  EXPECT_EQ(Localization::LanguageShortCodes(Language::Spanish).front(), "ES");
  EXPECT_THAT(Localization::LanguageShortCodes("Greek"),
              ElementsAre("EL", "GRC", "GRE", "GRK", "ELL"));
  // A value outside the enum falls back to the UNK entry, the same answer Unknown gives while no
  // language is chosen.
  EXPECT_THAT(Localization::LanguageShortCodes(static_cast<Language>(99)), ElementsAre("UNK"));
  EXPECT_EQ(Localization::ToLanguage().size(), 146u);
}

TEST_F(LocalizationTest, TheSelectedLanguageNeedsSettingUp) {
  EXPECT_EQ(Localization::SelectedLanguage(), Language::Unknown);
  EXPECT_THAT(TakeLog(),
              ElementsAre(testing::HasSubstr("LOC: Localization NOT PROPERLY INITIALIZED")));
  EXPECT_THAT(Localization::LanguageShortCodes(Language::Unknown), ElementsAre("UNK"));
  Localization::ChangeLanguage("RU");
  EXPECT_EQ(Localization::SelectedLanguage(), Language::Russian);
  // Unknown stands for the chosen language.
  EXPECT_THAT(Localization::LanguageShortCodes(Language::Unknown), ElementsAre("RU", "RUS"));
  // Without a table no language is present; the shipped texts have Russian.
  EXPECT_FALSE(Localization::IsLanguagePresent(Language::Unknown));
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::Russian, false, {});
  EXPECT_TRUE(Localization::IsLanguagePresent(Language::Unknown));
}

TEST_F(LocalizationTest, UntilTheSettingsComeAGameSceneTriedAloneSaysTheLanguage) {
  auto& controller = engine::Object::Create("Controller").Add<GameController_Template>();
  controller.Test_Language = Language::German;
  EXPECT_EQ(Localization::SelectedLanguage(), Language::German);
  EXPECT_EQ(Localization::LanguageShortCodes(Language::Unknown).front(), "DE");
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::Spanish, false, {});
  // Initialize overrides the controller, which still says German.
  EXPECT_EQ(Localization::SelectedLanguage(), Language::Spanish);
  EXPECT_EQ(Localization::Translate("<PLAY>"), "Jugar");
}

TEST_F(LocalizationTest, OnlyTheLanguagesOfTheLoadedTextsArePresent) {
  EXPECT_FALSE(Localization::IsLanguagePresent("EN"));
  // These tables replace the shipped ones and must be written before Initialize loads them. With
  // only EN and ES columns, a valid code such as FR counts as absent.
  WriteAsset("localization/Localization_Template.csv", "KEY,EN,ES\n<PLAY>,Play,Jugar\n");
  WriteAsset("localization/Localization_Child.csv", "KEY,EN,ES\n<HELLO>,Hello,Hola\n");
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  EXPECT_TRUE(Localization::IsLanguagePresent("EN"));
  EXPECT_TRUE(Localization::IsLanguagePresent("Spanish"));
  EXPECT_TRUE(Localization::IsLanguagePresent(Language::Spanish));
  EXPECT_FALSE(Localization::IsLanguagePresent("FR"));
  EXPECT_FALSE(Localization::IsLanguagePresent("es"));
}

}  // namespace
}  // namespace game
