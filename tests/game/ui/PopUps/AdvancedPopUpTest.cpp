/*
 * Tests the service that creates, warms, opens and closes whole-screen pop-ups by alias. The
 * fixture writes templates and a settings file that maps aliases to them, and StartService runs
 * frames until the service reports ready. Tests then show screens through static calls and read
 * the counters of CountingPopUp, which tell creation, opening and the end of the entrance apart.
 * Files that replace a template or the settings must be written before the service starts, and
 * half a second is enough for a screen to enter or leave.
 */
#include "GameFlow/GameFlow.h"
#include "engine/input/Input.h"
#include "engine/scenes/Types.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/FullPanel.h"
#include "ui/PopUps/PopUp.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A whole-screen pop-up that counts what happens to it.
class CountingPopUp final : public FullPanel {
 public:
  bool warm = true;
  int created = 0;
  int initialized = 0;
  int entered = 0;

  // The answer decides warming: a screen that uses the pool's camera is created during start-up,
  // any other at its first showing.
  UsePoolCam UsePoolCamera() const override { return warm ? UsePoolCam::Cam : UsePoolCam::none; }
  void InitializePopUp() override {
    ++initialized;
    FullPanel::InitializePopUp();
  }
  void ListFields(engine::FieldList& list) override {
    // The base lists its own fields first, so that inherited ones such as AndroidBackClosable can
    // still be set from a template.
    FullPanel::ListFields(list);
    list("warm", warm);
  }

 protected:
  void OnCreated() override { ++created; }
  void OnEntered() override { ++entered; }
};

/// The shipped panel's animations, over a screen that counts.
constexpr auto kCounting = R"({
  "components": {
    "Canvas": {}, "CanvasGroup": {}, "CountingPopUp": { "AndroidBackClosable": true },
    "Template_Animation_UIPanel": {}, "Animator": { "unscaled": true, "machine": "popups/Panel" }
  },
  "children": [{ "name": "SafeArea" }]
})";

class AdvancedPopUpTest : public GameTest {
 protected:
  AdvancedPopUpTest() {
    // The type has to be registered before any template that names it is loaded.
    engine::Types::Register<CountingPopUp>();
    engine::Object::Create("Flow").Add<GameFlow>();
    WriteAsset("templates/test/Counting.json", kCounting);
    // Cold and Stubborn build on the Counting template and change one field each, so they share
    // its animations and counters.
    WriteAsset("templates/test/Cold.json", R"({"template": "test/Counting",
      "components": { "CountingPopUp": { "warm": false } } })");
    WriteAsset("templates/test/Stubborn.json", R"({"template": "test/Counting",
      "components": { "CountingPopUp": { "AndroidBackClosable": false } } })");
    // QuestPopUp is listed with a valid template on purpose: the service leaves that alias out,
    // and the tests expect it not to be found.
    WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
      "AdvancedPopUp": { "Warm": "test/Counting", "QuestPopUp": "test/Counting",
                         "Cold": "test/Cold", "Stubborn": "test/Stubborn",
                         "Plain": "popups/FullPanel" } })");
  }

  void StartService() {
    PopUp_Template::Initialize([this] { ++readyCalls; });
    // The wait is limited to ten frames, so a service that never gets ready leaves readyCalls at 0
    // and the test goes on instead of hanging.
    for (int frame = 0; frame < 10 && readyCalls == 0; ++frame) RunFrames();
  }

  static CountingPopUp& Screen(const std::string& alias) {
    // The result is dereferenced at once, so the alias must be one the service has made.
    return *engine::Handle<CountingPopUp>(
        PopUp_Template::GetAdvancedPopUp(alias)->As<CountingPopUp>());
  }

  int readyCalls = 0;
};

TEST_F(AdvancedPopUpTest, ScreensWithACameraAreWarmedOnceAndLeftClosed) {
  StartService();
  EXPECT_EQ(readyCalls, 1);
  EXPECT_THAT(PopUp_Template::i()->AdvancedPopUps.Keys(),
              ElementsAre("Warm", "Cold", "Stubborn", "Plain"));
  EXPECT_EQ(Screen("Warm").created, 1);
  EXPECT_EQ(Screen("Cold").created, 0);
  // Warming creates the screen but does not open it, so InitializePopUp has not run yet.
  EXPECT_EQ(Screen("Warm").initialized, 0);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive());
  EXPECT_TRUE(PopUp_Template::AdvPopUpCamera->IsEnabled());
  // The shipped base survives its warming with no data at all.
  EXPECT_THAT(TakeLog(), IsEmpty());

  PopUp_Template::ShowAdvancedPopUp("Cold");
  // Showing a cold screen creates it at that moment.
  EXPECT_EQ(Screen("Cold").created, 1);
  PopUp_Template::ShowAdvancedPopUp("QuestPopUp");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("PopUp: Advanced PopUp 'QuestPopUp' not found")));
}

TEST_F(AdvancedPopUpTest, OpeningTwiceInitializesTwiceAndTheEntranceReportsItsEnd) {
  StartService();
  PopUp_Template::ShowAdvancedPopUp("Warm");
  CountingPopUp& screen = Screen("Warm");
  EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive("Warm"));
  EXPECT_TRUE(PopUp_Template::IsAnyPopUpActive());
  RunSeconds(0.5);
  EXPECT_EQ(screen.entered, 1);
  PopUp_Template::ShowAdvancedPopUp("Warm");
  // Showing a screen that is already open initializes it again on the same object, so
  // InitializePopUp must bear repeated calls.
  EXPECT_EQ(screen.initialized, 2);
  screen.ClosePopUp();
  EXPECT_TRUE(screen.Owner().IsActive());  // Until the exit has played.
  RunSeconds(0.5);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive("Warm"));
}

TEST_F(AdvancedPopUpTest, ThePanelsTitleAndButtonKeepTheBoldFontInEveryLanguage) {
  // The shipped fonts of each format, which a language's text takes over its own.
  Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                           Language::Russian, false, {});
  StartService();
  PopUp_Template::ShowAdvancedPopUp("Plain");
  RunSeconds(0.5);
  const auto bold = engine::Resources::Load<engine::Font>("Bold");
  ASSERT_TRUE(bold);
  for (const char* label : {"SafeArea/Card/Title", "SafeArea/Card/Close/Label"}) {
    // Each screen sits under the pool by its alias, which is why the path contains Plain.
    EXPECT_EQ(At<engine::Text>("PopUpPool/Plain/" + std::string(label)).font, bold) << label;
  }
}

TEST_F(AdvancedPopUpTest, BackClosesOnlyTheScreensThatAllowIt) {
  StartService();
  for (const char* alias : {"Warm", "Stubborn", "Plain"}) PopUp_Template::ShowAdvancedPopUp(alias);
  RunSeconds(0.5);
  // A single press closes every open screen that allows it, not just the topmost one: Warm and
  // Plain both go.
  engine::Input::PressBack();
  RunSeconds(0.5);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive("Warm"));
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive("Plain"));
  EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive("Stubborn"));
  // Closing all ignores AndroidBackClosable, so Stubborn closes as well.
  PopUp_Template::CloseAllAdvancedPopUps();
  RunSeconds(0.5);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive());
}

TEST_F(AdvancedPopUpTest, WithoutACameraOnThePoolNoScreenIsMade) {
  // This replaces the pool's template with one that has no camera.
  WriteAsset("templates/PopUpPrefabs/PopUpPool.json", R"({"components": {"PopUp": {}}})");
  StartService();
  // Ready is still reported, so whoever waits for the service is not held up by the failure.
  EXPECT_EQ(readyCalls, 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("does not have a Camera on it's root")));
  EXPECT_EQ(PopUp_Template::i()->AdvancedPopUps.Count(), 0);
  PopUp_Template::ShowAdvancedPopUp("Warm");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not found")));
}

TEST_F(AdvancedPopUpTest, SettingsRefuseATemplateThatIsNoWholeScreenPopUp) {
  WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
    "AdvancedPopUp": { "Window": "PopUpPrefabs/PopUpObject" } })");
  // One unsuitable template makes the whole settings object fail to load, and the log names the
  // alias at fault.
  EXPECT_EQ(engine::Resources::Load<AdvancedPopUpSettings>("AdvancedPopUpSettings"), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("\"Window\" has no whole-screen pop-up")));
}

}  // namespace
}  // namespace game
