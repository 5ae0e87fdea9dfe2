/*
 * Covers the themes from their files to the components they colour. A registry is filled from a
 * list of themes and answers by id; a theme answers by area and key, giving a blank value when a
 * key is missing; switcher components copy such a value onto their object when they are enabled.
 * Most tests run on two small themes that the fixture writes, and the last one checks the shipped
 * theme against the schema of keys. The registry is static, so a test has to fill it before it
 * loads objects that carry switchers.
 */
#include "engine/objects/Object.h"
#include "engine/scenes/Types.h"
#include "game/GameTest.h"
#include "ui/Effects/IUI_GrandientAnimable.h"
#include "ui/Themes/ThemeConfig.h"
#include "ui/Themes/ThemeInitializer.h"
#include "ui/Themes/ThemeManager.h"
#include "ui/Themes/ThemeSwitchers.h"
#include "ui/Themes/ThemeTMPMaterialsManager.h"

namespace game {
namespace {

using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The blank colour that a lookup answers when the key or the area is missing.
constexpr Color kClear{};
constexpr Color kCoral{1, 0, 0, 1};

/// Two colours that a theme can set.
class TwoColours final : public engine::Component, public IUI_GrandientAnimable_HasColors {
 public:
  Color first, second;
  Color m_color1() const override { return first; }
  void m_color1(Color value) override { first = value; }
  Color m_color2() const override { return second; }
  void m_color2(Color value) override { second = value; }
};

class ThemesTest : public GameTest {
 protected:
  ThemesTest() {
    // The scenes name this component as text, so its type must be registered before objects are
    // loaded.
    engine::Types::Register<TwoColours>();
    WriteAsset("settings/Test/Plain.json", R"({
      "$type": "ThemeItem", "themeID": "defaultTheme",
      "sources": {
        "Game": {
          "colorsDic": {"Ink": "#FF0000"},
          "spriteDic": {"Money": "shapes/circle"},
          "stringsDic": {"Font": "Bold"},
          "floatsDic": {"Speed": 2.5}
        }
      },
      "ColorDic_LineRenderers": {"Coral": "#FF0000", "Sky": "#0000FF"}
    })");
    // This theme has an empty PopUps area and no Game area.
    WriteAsset("settings/Test/Night.json",
               R"({"$type": "ThemeItem", "themeID": "night", "sources": {"PopUps": {}}})");
    // The null entry must be passed over, and the default theme stands last, so it has to be found
    // by its id and not by its place in the list.
    WriteAsset("settings/Test/Themes.json",
               R"({"$type": "ThemeDic", "_themes": [null, "Test/Night", "Test/Plain"]})");
  }

  static void InitTestThemes() {
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("Test/Themes"));
  }
};

TEST_F(ThemesTest, LookupsAnswerTheValueOrTheBlankOfItsKind) {
  InitTestThemes();
  const auto theme = ThemeManager::GetTheme();
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->GetColor("Ink", ThemeSourceEnum::Game), kCoral);
  EXPECT_TRUE(theme->GetSprite("Money", ThemeSourceEnum::Game));
  EXPECT_EQ(theme->GetString("Font", ThemeSourceEnum::Game), "Bold");
  EXPECT_EQ(theme->GetFloat("Speed", ThemeSourceEnum::Game), 2.5f);
  EXPECT_THAT(theme->ColorDic_LineRenderers.Keys(), ElementsAre("Coral", "Sky"));

  // A missing key is quiet; a missing area is logged.
  EXPECT_EQ(theme->GetColor("Nothing", ThemeSourceEnum::Game), kClear);
  EXPECT_FALSE(theme->GetSprite("Nothing", ThemeSourceEnum::Game));
  EXPECT_EQ(theme->GetString("Nothing", ThemeSourceEnum::Game), "");
  EXPECT_EQ(theme->GetFloat("Nothing", ThemeSourceEnum::Game), 0);
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The theme has no PopUps area at all. The answer is the same blank as for a missing key, and
  // the log is what tells the two apart.
  EXPECT_EQ(theme->GetColor("PopUpRewardAmountColor", ThemeSourceEnum::PopUps), kClear);
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Theme : defaultTheme does not cotain source for: PopUps")));
}

TEST_F(ThemesTest, TheRegistryAnswersTheDefaultThemeForAnUnknownId) {
  // Before Init there is no default to fall back on, so both lookups answer empty.
  EXPECT_FALSE(ThemeManager::GetTheme());
  EXPECT_FALSE(ThemeManager::GetTheme("night"));

  InitTestThemes();
  EXPECT_EQ(ThemeManager::GetTheme("night")->ThemeID(), "night");
  EXPECT_EQ(ThemeManager::GetTheme()->ThemeID(), "defaultTheme");
  EXPECT_EQ(ThemeManager::GetTheme("dawn"), ThemeManager::GetDefaultTheme());

  std::vector<std::string> told;
  ThemeManager::OnThemeChanged.Add(
      this, [&](const ThemeManager::Theme& theme) { told.push_back(theme->ThemeID()); });
  // An unknown id returns false but still selects the default theme and tells the listeners, which
  // is where the first defaultTheme in the list comes from.
  EXPECT_FALSE(ThemeManager::SelectTheme("dawn"));
  EXPECT_EQ(ThemeManager::CurrentSelectedTheme, "defaultTheme");
  EXPECT_TRUE(ThemeManager::SelectTheme("night"));
  EXPECT_EQ(ThemeManager::GetTheme()->ThemeID(), "night");
  EXPECT_TRUE(ThemeManager::SelectTheme("defaultTheme"));
  EXPECT_THAT(told, ElementsAre("defaultTheme", "night", "defaultTheme"));
}

TEST_F(ThemesTest, SwitchersApplyTheirValueWhenEnabled) {
  InitTestThemes();
  // Loading enables the objects, and that alone makes the switchers apply their values; no call
  // follows before the checks.
  LoadObjects(R"(
    {"name": "Found", "components": {"Image": {"color": "#00FF00"},
                                     "ThemeColorSwitcher": {"element": "Ink"}}},
    {"name": "Missing", "components": {"Image": {"color": "#00FF00"},
                                       "ThemeColorSwitcher": {"element": "Nothing"}}},
    {"name": "Blank", "components": {"Image": {"color": "#00FF00"},
                                     "ThemeColorSwitcher": {}, "ThemeImageSwitcher": {}}},
    {"name": "Icon", "components": {"Image": {}, "ThemeImageSwitcher": {"element": "Money"}}},
    {"name": "NoIcon", "components": {"Image": {"sprite": "shapes/circle"},
                                      "ThemeImageSwitcher": {"element": "Gone"}}},
    {"name": "Gradient", "components": {
      "TwoColours": {},
      "ThemeGradientColorSwitcher": {"element": "Ink", "targetColor": "Color2"}}},
    {"name": "Label", "components": {"Text": {"text": "A"},
                                     "ThemeTMPSwitcher": {"element": "Font"}}})");
  const Color green{0, 1, 0, 1};
  EXPECT_EQ(At<engine::Image>("Found").color, kCoral);
  // A key that the theme lacks still overwrites the green with the blank colour, whereas a
  // switcher with no element, as in Blank, leaves its image alone.
  EXPECT_EQ(At<engine::Image>("Missing").color, kClear);
  EXPECT_EQ(At<engine::Image>("Blank").color, green);
  EXPECT_TRUE(At<engine::Image>("Blank").IsEnabled());
  EXPECT_TRUE(At<engine::Image>("Icon").sprite);
  EXPECT_FALSE(At<engine::Image>("NoIcon").sprite);
  // An image without a sprite would be drawn as a plain box, so the switcher disables it along
  // with clearing the sprite.
  EXPECT_FALSE(At<engine::Image>("NoIcon").IsEnabled());
  EXPECT_EQ(At<TwoColours>("Gradient").second, kCoral);
  // Color2 was the target, so the first colour must stay untouched.
  EXPECT_EQ(At<TwoColours>("Gradient").first, Color{});
  EXPECT_EQ(At<engine::Text>("Label").font, engine::Resources::Load<engine::Font>("Bold"));

  // The theme gains the sprite: the next enabling shows it again.
  ThemeManager::GetTheme()
      ->sources.At(ThemeSourceEnum::Game)
      .spriteDic.Set("Gone", engine::Resources::Load<engine::Sprite>("shapes/circle"));
  // Switchers apply their value on enabling and do not watch the theme, so the object has to go
  // off and on to pick up the new sprite. The image that was disabled must come back with it.
  At("NoIcon").SetActive(false);
  At("NoIcon").SetActive(true);
  EXPECT_TRUE(At<engine::Image>("NoIcon").sprite);
  EXPECT_TRUE(At<engine::Image>("NoIcon").IsEnabled());
}

TEST_F(ThemesTest, ASwitcherWithoutATargetWarnsAndChangesNothing) {
  InitTestThemes();
  LoadObjects(R"({"name": "Bare", "components": {"ThemeColorSwitcher": {"element": "Ink"}}})");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Theme: Bare has no graphic")));
}

TEST_F(ThemesTest, TextLooksAreFoundByExactNameThenBySuffix) {
  // The copies differ from Bold in file name alone, and the lookup goes by that name.
  const std::string bold = *engine::Resources::ReadFile("fonts/Bold.json");
  WriteAsset("fonts/Game Font SDF - Outline.json", bold);
  WriteAsset("fonts/Bold Outline.json", bold);
  const auto named = [](const std::string& sufix) {
    const auto font = ThemeTMPMaterialsManager::GetTMPPresetMaterial(sufix);
    // A failed lookup gives an empty handle, which is turned into a word so that it can be
    // compared.
    return font ? font->Name() : "none";
  };
  EXPECT_EQ(named("Outline"), "Game Font SDF - Outline");
  // Bold Outline holds this text too, but an exact name wins.
  EXPECT_EQ(named("Bold"), "Bold");
  // The text may stand anywhere in the name, not just at its end.
  EXPECT_EQ(named("old Out"), "Bold Outline");
  // Every name holds the empty suffix, so the first one answers.
  EXPECT_EQ(named(""), "Body");
  EXPECT_EQ(named("Serif"), "none");
}

TEST_F(ThemesTest, ClampingKeepsTheListedKeysAndAddsTheMissingOnes) {
  ColorThemeDic colours{{"Ink", kCoral}, {"Old", kClear}};
  std::vector<std::string> keys{"Ink", "New"};
  // The list is changed by the call: keys already in the dictionary are taken out of it, so what
  // remains is what had to be added. Ink keeps its colour, Old is dropped and New starts as white.
  colours.ClampDictionary(keys);
  EXPECT_THAT(colours.Keys(), ElementsAre("Ink", "New"));
  EXPECT_EQ(colours.At("Ink"), kCoral);
  EXPECT_EQ(colours.At("New"), Color::White());
  EXPECT_THAT(keys, ElementsAre("New"));

  FloatThemeDic floats{{"Speed", 3}};
  std::vector<std::string> none;
  // An empty list keeps nothing, so the dictionary ends up empty.
  floats.ClampDictionary(none);
  EXPECT_EQ(floats.Count(), 0);
}

TEST_F(ThemesTest, TheShippedThemeFillsEveryKeyOfTheSchema) {
  StartModules<ThemeInitializer>();
  const auto theme = ThemeManager::GetTheme();
  ASSERT_TRUE(theme);
  using enum ThemeSourceEnum;
  for (const ThemeSourceEnum area :
       {Game, Home, LoadingScreen, Calendar, PopUps, Tournaments, WinPanel}) {
    // Asked of the dictionary directly, which answers null for a missing area, so the failure
    // names the area before its keys are tried.
    const ThemeSource* source = theme->sources.TryGetValue(area);
    ASSERT_TRUE(source) << static_cast<int>(area);
    for (const auto& key : ThemeDefinition::GetElements(area, ThemeSourceMembersEnum::Sprites)) {
      // A missing sprite raises no error, only an empty answer, so the test must look at the value
      // of each key.
      EXPECT_TRUE(theme->GetSprite(key, area)) << key;
    }
    for (const auto& key : ThemeDefinition::GetElements(area, ThemeSourceMembersEnum::Colors)) {
      EXPECT_EQ(theme->GetColor(key, area).a, 1) << key;
    }
  }
  for (const char* key : {"Bomb", "Cross", "Time", "Discount", "Roulette"}) {
    EXPECT_TRUE(theme->GetSprite(key, PopUps)) << key;
  }
  EXPECT_GE(theme->ColorDic_LineRenderers.Count(), 12);
  EXPECT_THAT(
      ThemeDefinition::GetElements(WinPanel, ThemeSourceMembersEnum::Sprites),
      ElementsAre("GameType.Menu", "GameType.Normal", "GameType.Multiplayer", "GameType.Calendar",
                  "GameType.RadaLink", "GameType.Custom", "GameType.Phrase"));
  // Home has no colour keys, so the colour loop above passes over it without checking anything.
  EXPECT_THAT(ThemeDefinition::GetElements(Home, ThemeSourceMembersEnum::Colors), IsEmpty());
}

}  // namespace
}  // namespace game
