/*
 * Exercises the pop-up service from its settings to the answers that reach a caller. A test starts
 * the service, asks for a preset by alias or by value, lets simulated time play the opening, then
 * answers by a button, by Back or by closing the windows together. The service keeps a pool of
 * windows for a template and a callback for a preset, so much of what is checked concerns which
 * window is taken and which callback hears the answer. Timing matters throughout: buttons are dead
 * during the opening, and a window stays in use until its closing has played. The final test needs
 * no service and covers the numbering of aliases in the settings.
 */
#include "GameFlow/GameFlow.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scenes/Types.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/SortingOrders.h"
#include "ui/Toasts/ToastSettings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What a callback was told. The comparison is exact, floats included, so an expected 0.18f must
// equal the reported time to the bit; use EXPECT_NEAR where that is too strict.
struct Answer {
  PopUpResponse response;
  // The length of the closing that the window is about to play: 0.18 for the shipped window, 1 for
  // the slow one and 0 for the one that names no clips.
  float closingTime;
  bool operator==(const Answer&) const = default;
};

/// A window whose closing outlasts its opening by far, to show what the opening's task does then.
constexpr auto kSlowWindow = R"({
  "template": "PopUpPrefabs/PopUpObject",
  "overrides": { "MainPanel": { "components": { "Animator": { "machine": {
    "bools": ["active"],
    "states": {
      "Hidden": { "when": { "active": "Opening" } },
      "Opening": { "clip": { "length": 0.2 }, "when": { "!active": "Closing", "end": "Shown" } },
      "Shown": { "when": { "!active": "Closing" } },
      "Closing": { "clip": { "length": 1 } }
    }
  }}}}}
})";

/// An animated window that names no clips.
constexpr auto kUnnamedWindow = R"({
  "template": "PopUpPrefabs/PopUpObject",
  "components": { "PopUpObject": { "OpeningStateName": "", "ClosingStateName": "" } }
})";

// Starts no service by itself, so that a test can first write its own templates and settings. The
// GameFlow object is made here because the Back tests dereference GameFlow_Template::i() without
// checking it.
class PopUpTest : public GameTest {
 protected:
  PopUpTest() { engine::Object::Create("Flow").Add<GameFlow>(); }

  /// Starts the service over the shipped content, or over the settings given.
  void StartService(std::string_view settings = {}) {
    // The file has to be in place before Initialize runs, or the service would start with the
    // shipped settings.
    if (!settings.empty()) WriteAsset("settings/PopUpSettings.json", settings);
    PopUp_Template::Initialize([this] { ++readyCalls; });
    // Readiness comes through the callback, possibly some frames later. The wait ends after ten
    // frames, so a service that never reports leaves readyCalls at 0 and fails an expectation
    // instead of hanging the run.
    for (int frame = 0; frame < 10 && readyCalls == 0; ++frame) RunFrames();
  }

  // Makes a callback that appends to this fixture's answers. Callbacks made by separate calls
  // share that one list, so its order is the order in which the answers came.
  PopUpCallback Record() {
    return [this](PopUpResponse response, float time) { answers.push_back({response, time}); };
  }

  // Finds a pooled window by its object name. Numbers begin at 2 and the later free window is
  // taken first, so with the usual two windows the first request gets 3, the second gets 2, and a
  // third makes number 4.
  static PopUpObject& Window(int number, const std::string& alias = "Default") {
    return At<PopUpObject>("PopUpPool/" + alias + "_PopUp_" + std::to_string(number));
  }
  static std::string Shown(const engine::Handle<engine::Text>& text) { return text->text; }

  static void Back() { engine::Input::PressBack(); }

  int readyCalls = 0;
  std::vector<Answer> answers;
};

TEST_F(PopUpTest, StartsWithTwoWindowsOfEachTemplateAndReportsReadyOnce) {
  StartService();
  // More frames after the service is ready would bring out a second report.
  RunFrames(5);
  EXPECT_EQ(readyCalls, 1);
  EXPECT_TRUE(PopUp_Template::initializated);
  const auto* pool = PopUp_Template::GetConfigPool("Default");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->size(), 2u);
  // The first window of an alias carries the number 2.
  EXPECT_EQ((*pool)[0]->Owner().name, "Default_PopUp_2");
  EXPECT_EQ((*pool)[1]->Owner().name, "Default_PopUp_3");
  EXPECT_FALSE(PopUp_Template::IsAnyPopUpActive());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PopUpTest, WindowsLieOverTheCoveredSceneAndTheLoadingScreenAndUnderTheToasts) {
  StartService();
  PopUp_Template::ShowPopUp("Default", Record());
  const auto* canvas = Window(3).Owner().Get<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->camera.Get(), PopUp_Template::AdvPopUpCamera.Get());
  EXPECT_EQ(canvas->sortingOrder, SortingOrder::PopUps);
  EXPECT_GT(SortingOrder::PopUps, SortingOrder::LoadingScreen);
  EXPECT_GT(SortingOrder::LoadingScreen, SortingOrder::FakeForeground);
  // The templates carry a sorting order of their own, so changing one of these constants means
  // changing the matching template as well.
  for (const auto& [name, order] :
       {std::pair{"popups/FullPanel", SortingOrder::PopUps},
        std::pair{ToastPrefab::DefaultPrefabLocation, SortingOrder::Toasts}}) {
    const auto made = engine::Resources::Load<engine::Template>(name);
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->Root().Get<engine::Canvas>()->sortingOrder, order) << name;
  }
}

// One faulty settings file and the log entries it must cause.
struct BrokenSettings {
  std::string settings;
  // Parts of the expected messages, in the order they are logged. The match is complete, so a
  // further entry fails the case.
  std::vector<std::string> errors;
};

// Takes the parameter from WithParamInterface because PopUpTest already is a test fixture;
// TestWithParam would bring in a second testing::Test base.
class BrokenPopUpSettingsTest : public PopUpTest,
                                public testing::WithParamInterface<BrokenSettings> {};

// Each case is a process of its own, for the service is one for the run.
TEST_P(BrokenPopUpSettingsTest, IsLoggedAndTheServiceIsReadyAnyway) {
  StartService(GetParam().settings);
  // Broken settings must still report ready, or whoever waits for the service would wait forever.
  // What is lost is the pool, which is null for Default afterwards.
  EXPECT_EQ(readyCalls, 1);
  std::vector<testing::Matcher<std::string>> errors;
  for (const std::string& error : GetParam().errors) errors.push_back(HasSubstr(error));
  EXPECT_THAT(TakeLog(), testing::ElementsAreArray(errors));
  EXPECT_EQ(PopUp_Template::GetConfigPool("Default"), nullptr);
  EXPECT_FALSE(PopUp_Template::IsStandartPopUpActive());
}

// The empty first argument leaves the test names without a prefix. The cases are presets without
// templates, templates without presets, and a file of another settings type, which fails at
// several steps and so logs three entries.
INSTANTIATE_TEST_SUITE_P(, BrokenPopUpSettingsTest,
                         testing::Values(
                             BrokenSettings{
                                 R"({"$type": "PopUpSettings", "Presets": [{"Alias": "Default"}]})",
                                 {"No Prebas to create"}},
                             BrokenSettings{R"({"$type": "PopUpSettings",
                           "Prefabs": [{"Alias": "Default", "Prefab": "PopUpPrefabs/PopUpObject"}]})",
                                            {"No Presets to create"}},
                             BrokenSettings{R"({"$type": "ToastSettings"})",
                                            {"not PopUpSettings", "Settings couldnt be loaded",
                                             "Settings may be corrupted"}}));

TEST_F(PopUpTest, AnUnknownAliasShowsTheDefaultPresetAndAnswersOnce) {
  StartService();
  PopUp_Template::ShowPopUp("Nonesuch", Record());
  PopUpObject& window = Window(3);  // The later of two free windows.
  EXPECT_TRUE(window.InUse());
  EXPECT_EQ(Shown(window._TitleText), "<POPUP_DEFAULT_TITLE>");
  EXPECT_EQ(Shown(window._ContentText), "<POPUP_DEFAULT_TEXT>");
  EXPECT_EQ(Shown(window._OkText), "<OK>");
  EXPECT_TRUE(window.OkPanel->IsActive());
  EXPECT_FALSE(window.YesNoPanel->IsActive());
  EXPECT_FALSE(window._ContentImage->Owner().IsActive());
  // An open window stops game time, yet its own opening goes on, as the working button after 0.4 s
  // shows.
  EXPECT_EQ(engine::Time::Scale(), 0);

  // During the opening the buttons do nothing.
  window.ButtonOK();
  EXPECT_THAT(answers, IsEmpty());
  RunSeconds(0.4);
  window.ButtonOK();
  // The second press falls in the closing and must not answer again.
  window.ButtonOK();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].response, PopUpResponse::Ok);
  EXPECT_NEAR(answers[0].closingTime, 0.18, 1e-4);
  // Time resumes with the answer, not at the end of the closing, which is why the window can still
  // be in use below.
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_TRUE(window.InUse());  // Until its closing has played.
  RunSeconds(0.25);
  EXPECT_FALSE(window.InUse());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PopUpTest, AQuestionHasYesAndNoAndABusyPoolGrows) {
  StartService();
  // The pool starts with two windows and none is given back in between, so the third request has
  // to add one instead of failing or taking over an open window.
  for (int shown = 0; shown < 3; ++shown) PopUp_Template::ShowPopUp("Sure_Custom", Record());
  ASSERT_EQ(PopUp_Template::GetConfigPool("Default")->size(), 3u);
  PopUpObject& third = Window(4);
  EXPECT_TRUE(third.InUse());
  EXPECT_TRUE(third.YesNoPanel->IsActive());
  EXPECT_EQ(Shown(third._YesText), "<YES>");
  EXPECT_EQ(Shown(third._NoText), "<NO>");
  RunSeconds(0.4);
  // Three windows of one preset share its callback, which hears the first answer alone.
  PopUp_Template::CloseAllStandartPopUp(PopUpResponse::No);
  EXPECT_THAT(answers, ElementsAre(Answer{PopUpResponse::No, 0.18f}));
  RunSeconds(0.3);
  EXPECT_FALSE(PopUp_Template::IsStandartPopUpActive());
}

// A request without a callback is turned down before it touches the preset. Windows of one preset
// share its callback, so storing the empty one would leave the window already open with nobody to
// answer.
TEST_F(PopUpTest, ARefusedRequestLeavesTheOpenWindowItsCallback) {
  StartService();
  PopUp_Template::ShowPopUp("Sure_Challenge", Record());
  PopUp_Template::ShowPopUp("Sure_Challenge", {});
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("PopUp ignorado al no tener respuesta")));
  EXPECT_EQ(PopUp_Template::GetConfigPool("Default")->size(), 2u);
  RunSeconds(0.4);
  Window(3).ButtonYes();
  EXPECT_THAT(answers, ElementsAre(Answer{PopUpResponse::Yes, 0.18f}));
}

TEST_F(PopUpTest, ACallbackCanAskForTheSamePopUpAgain) {
  StartService();
  PopUp_Template::ShowPopUp("Level1Choice", [this](PopUpResponse response, float time) {
    answers.push_back({response, time});
    // Gives the preset a new callback while the old one is still running. The service must not
    // drop the new one when this call returns, or the Yes below would go unheard.
    PopUp_Template::ShowPopUp("Level1Choice", Record());
  });
  RunSeconds(0.4);
  Window(3).ButtonNo();
  RunSeconds(0.4);
  // The second window is the other one, since the first is still closing.
  Window(2).ButtonYes();
  EXPECT_THAT(answers,
              ElementsAre(Answer{PopUpResponse::No, 0.18f}, Answer{PopUpResponse::Yes, 0.18f}));
}

TEST_F(PopUpTest, BackAnswersEveryOpenWindowThatAllowsIt) {
  StartService();
  // A copy of the service's preset, so the changes below leave later requests for Default alone.
  PopUpPreset stays = PopUp_Template::GetPreset("Default");
  stays.DisableBackButton = true;
  stays.ClickOutsideCloses = false;
  stays.ResponseCallback = [this](PopUpResponse response, float) {
    // The -1 marks answers from this window, since Record stores the real closing time.
    answers.push_back({response, -1});
  };
  // A copy keeps the flag.
  PopUpPreset copy = stays;
  EXPECT_TRUE(copy.DisableBackButton);
  PopUp_Template::ShowPopUp(copy);
  PopUp_Template::ShowPopUp("Sure_Custom", Record());
  RunSeconds(0.4);

  bool popUpWasOpen = false;
  GameFlow_Template::i()->OnAndroidBackButtonPress.Add(this,
                                                       [&](bool open) { popUpWasOpen = open; });
  Back();
  RunFrames(2);
  // The flow tells its listeners whether a pop-up was open at the press, and it must say so even
  // though the same press answers one.
  EXPECT_TRUE(popUpWasOpen);
  EXPECT_THAT(answers, ElementsAre(Answer{PopUpResponse::ClickOutside, 0.18f}));
  EXPECT_TRUE(Window(3).InUse());  // The one that ignores Back.
  // Nor does a touch outside close it.
  PopUp_Template::CloseAllStandartPopUp(PopUpResponse::ClickOutside);
  RunSeconds(0.3);
  EXPECT_TRUE(Window(3).InUse());
  EXPECT_FALSE(Window(2).InUse());
  // The two flags hold back Back and touches outside only. A response such as Ok still closes this
  // window.
  PopUp_Template::CloseAllStandartPopUp(PopUpResponse::Ok);
  EXPECT_EQ(answers.back(), (Answer{PopUpResponse::Ok, -1}));
}

// Three presses give two calls: false with nothing open, true with a window open, and none once
// NoAndroidBack is set. The extra frames after a press would reveal a repeated call.
TEST_F(PopUpTest, TheFlowPassesBackOnOncePerPressUnlessItIsSwitchedOff) {
  StartService();
  std::vector<bool> heard;
  auto& flow = *GameFlow_Template::i();
  flow.OnAndroidBackButtonPress.Add(this, [&](bool open) { heard.push_back(open); });
  Back();
  RunFrames(3);
  PopUp_Template::ShowPopUp("Default", Record());
  Back();
  RunFrames(3);
  flow.NoAndroidBack = true;
  // The last press answered the earlier window, so a new one is needed to show that Back now
  // leaves it open.
  PopUp_Template::ShowPopUp("Default", Record());
  Back();
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre(false, true));
  EXPECT_TRUE(PopUp_Template::IsStandartPopUpActive());
}

TEST_F(PopUpTest, BackDuringTheOpeningLeavesTheButtonsDeadWhileTheWindowCloses) {
  WriteAsset("templates/popups/Slow.json", kSlowWindow);
  StartService(R"({"$type": "PopUpSettings",
    "Prefabs": [{"Alias": "Slow", "Prefab": "popups/Slow", "PopUpsToInitialize": 1}],
    "Presets": [{"Alias": "Default", "AliasOfThePrefabToUse": "Slow", "Type": "YesNoPanel"}]})");
  PopUp_Template::ShowPopUp("Default", Record());
  PopUpObject& window = Window(2, "Slow");
  // Well inside the opening of 0.2 s, so the task that waits for its end is still pending when
  // Back arrives.
  RunSeconds(0.05);
  Back();
  RunFrames(2);
  ASSERT_THAT(answers, ElementsAre(Answer{PopUpResponse::ClickOutside, 1}));
  RunSeconds(0.4);  // Past the end of the opening; still closing.
  EXPECT_TRUE(window.InUse());
  // That task would have switched the buttons on at 0.2 s. If it did so in spite of the closing,
  // the window could be answered a second time.
  EXPECT_FALSE(window.ButtonsActive);
  // With the 0.4 s before, this passes the closing's full second, and the window is free again.
  RunSeconds(0.7);
  EXPECT_FALSE(window.InUse());
}

TEST_F(PopUpTest, AWindowThatNamesNoClipsAnswersAtEachShowing) {
  WriteAsset("templates/popups/Unnamed.json", kUnnamedWindow);
  StartService(R"({"$type": "PopUpSettings",
    "Prefabs": [{"Alias": "Plain", "Prefab": "popups/Unnamed", "PopUpsToInitialize": 1}],
    "Presets": [{"Alias": "Default", "AliasOfThePrefabToUse": "Plain"}]})");
  // The pool holds one window, so the second round reuses it. With no clip to wait for, two frames
  // must be enough both to open it and to give it back.
  for (int showing = 0; showing < 2; ++showing) {
    PopUp_Template::ShowPopUp("Default", Record());
    RunFrames(2);
    Window(2, "Plain").ButtonOK();
    RunFrames(2);
  }
  EXPECT_THAT(answers, ElementsAre(Answer{PopUpResponse::Ok, 0}, Answer{PopUpResponse::Ok, 0}));
}

// Time is not held by a count of open windows: the first answer sets the scale back to 1 although
// Window(3) is still open.
TEST_F(PopUpTest, TheFirstTimeStoppingPopUpToCloseRestartsTime) {
  StartService();
  PopUp_Template::ShowPopUp("Default", Record());
  PopUp_Template::ShowPopUp("Sure_Custom", Record());
  RunSeconds(0.4);
  EXPECT_EQ(engine::Time::Scale(), 0);
  Window(2).ButtonYes();
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_TRUE(Window(3).InUse());
}

TEST_F(PopUpTest, AnImageWithoutTextHidesTheTextUntilTheNextPreset) {
  StartService();
  PopUpPreset picture = PopUp_Template::GetPreset("Default");
  picture.TitleText = "";
  picture.ContentText = "";
  picture.ContentImage = engine::Resources::Load<engine::Sprite>("shapes/circle");
  picture.ResponseCallback = Record();
  PopUp_Template::ShowPopUp(picture);
  PopUpObject& window = Window(3);
  EXPECT_FALSE(window._TitlePanel->IsActive());
  EXPECT_TRUE(window._ContentImage->Owner().IsActive());
  // The text component is switched off here, while for the title and the picture it is the object
  // that goes inactive. The next preset has to undo both kinds.
  EXPECT_FALSE(window._ContentText->IsEnabled());
  RunSeconds(0.4);
  window.ButtonOK();
  // Long enough for the closing, so the same window is free and is taken again. Otherwise the
  // checks below would look at a window that is not showing.
  RunSeconds(0.3);

  PopUp_Template::ShowPopUp("Default", Record());
  EXPECT_TRUE(window._TitlePanel->IsActive());
  EXPECT_TRUE(window._ContentText->IsEnabled());
  EXPECT_FALSE(window._ContentImage->Owner().IsActive());
}

TEST_F(PopUpTest, ElementActionsReachOnlyTheElementsThatTheShownPresetUses) {
  StartService();
  PopUpPreset message = PopUp_Template::GetPreset("Default");
  message.TitleText = "";
  message.ResponseCallback = Record();
  PopUp_Template::ShowPopUp(message);
  PopUpObject& window = Window(3);
  std::vector<std::string> reached;
  // Builds a visitor that notes its name when called. The parameter is generic because the use
  // methods pass different types, and the name is captured by value because the visitor outlives
  // this call.
  const auto note = [&](std::string name) {
    return [&reached, name](auto&) { reached.push_back(name); };
  };
  window.useOkText(note("ok"));
  window.useYesText(note("yes"));
  window.useNoText(note("no"));
  window.useTitlePanel(note("title panel"));
  window.useTitleText(note("title"));
  window.useContentPanel(note("content panel"));
  window.useContentText(note("content"));
  window.useContentImage(note("image"));
  // A message has no Yes or No, and its empty title hides the title's panel.
  EXPECT_THAT(reached, ElementsAre("ok", "title panel", "content panel", "content", "image"));
}

TEST(PopUpSettingsTest, TwinAliasesAreNumberedAndOnlyTheMarkedEntryIsDefault) {
  PopUpSettings settings;
  for (const char* alias : {"Default", "Ask", "Ask", "Default", "Ask", "Tell"}) {
    settings.Presets.emplace_back().Alias = alias;
  }
  // The mark decides which of the two Default entries keeps the name, so it must be set before the
  // check; the unmarked one becomes CannotBeDefault.
  settings.Presets[0]._IsDefault = true;
  settings.CheckDoubleNames_Presets();
  EXPECT_THAT(settings.GetAllPresetsAlias(),
              ElementsAre("Default", "Ask", "Ask1", "CannotBeDefault", "Ask2", "Tell"));
  EXPECT_TRUE(settings.IsDefaultInPresets());
  EXPECT_FALSE(settings.IsDefaultInPrefabs());

  // A name that is taken is numbered by the entries whose stem it is; the renamed entry is left
  // out of the search, and a template's name is counted by its own stem.
  EXPECT_EQ(settings.CheckPresetName(0, "Ask"), "Ask3");
  EXPECT_EQ(settings.CheckPresetName(1, "Ask1"), "Ask10");
  EXPECT_EQ(settings.CheckPresetName(5, "Tell"), "Tell");
  EXPECT_EQ(settings.CheckPresetName(0, "New"), "New");
  for (const char* alias : {"Window", "Window2", "Card"}) {
    settings.Prefabs.emplace_back().Alias = alias;
  }
  EXPECT_EQ(settings.CheckPrefabName(0, "Window7"), "Window72");
  EXPECT_EQ(settings.CheckPrefabName(1, "Window"), "Window1");
  EXPECT_EQ(settings.CheckPrefabName(2, "Card"), "Card");
  EXPECT_EQ(PopUpSettings::RemoveNumbers("Ask12"), "Ask");
}

}  // namespace
}  // namespace game
