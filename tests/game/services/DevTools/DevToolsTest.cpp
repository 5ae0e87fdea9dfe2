/*
 * Exercises the developer tools inside a running engine world: the debug panel, the console
 * report, the two optional modules, the frame counter, the main-thread queue, the touch tester and
 * the experience scene. Most tests load a small scene, drive it by activation, frames, typed input
 * or emitted events, and read the outcome from object state, the profile or the log. Tests that
 * need a game flow create it themselves, so that its absence can be tested too. Taking the log
 * also empties it, which lets one test check several steps in turn.
 */
#include <gmock/gmock.h>

#include <thread>

#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "core/Modules/ZelkorController.h"
#include "daily/TouchManager/TouchManager.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/text/TextInput.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/Experience/ExperienceManager.h"
#include "puzzle/ScriptableBBDD/BBDDInitializer.h"
#include "services/DevTools/ChangeThreadEditor.h"
#include "services/DevTools/DebugConsoleExtraReport.h"
#include "services/DevTools/DebugConsoleInitialize.h"
#include "services/DevTools/DebugPanel.h"
#include "services/DevTools/ZelkorTest.h"
#include "services/DevTools/fps.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DevToolsTest : public GameTest {
 protected:
  // The profile is attached here because the flow is created bare; callers may then use it without
  // waiting for a frame.
  GameFlow& Flow() {
    auto& flow = engine::Object::Create("Flow").Add<GameFlow>();
    flow.Profile = std::make_shared<Profile>(21);
    return flow;
  }
};

/// A database of three levels, and the panel over the game flow.
class DebugPanelTest : public DevToolsTest {
 protected:
  DebugPanelTest() {
    // Both files must be on disk before the initializer starts, since the second names the first
    // as its only table and the levels come from there.
    WriteAsset("settings/BBDD/LEVELS.json", R"({"$type": "ParamTable_BBDD",
      "LevelParameters_list": [{"ID": 1, "ParentLevel": 1}, {"ID": 2, "ParentLevel": 1},
                               {"ID": 3, "ParentLevel": 1}]})");
    WriteAsset("settings/BBDD/BBDD.json",
               R"({"$type": "ScriptableBBDD", "Tables": ["BBDD/LEVELS"]})");
    StartModules<BBDDInitializer>();
    // The shipped panel.
    LoadObjects(R"({"template": "devtools/DebugPanel", "name": "Debug"})");
    // ID 7 is not among the database's levels 1 to 3, so a history left alone can be told from one
    // that was filled.
    history().emplace_back(1.0f, LevelParameters(7, "Game", 2), 2, 2);
  }

  static DebugPanel& Panel() { return At<DebugPanel>("Debug"); }
  std::vector<LevelProfile>& history() { return flow_.Profile->LevelHistory; }

  // Initialised before the constructor body runs, which is why that body can already call
  // history().
  GameFlow& flow_ = Flow();
};

TEST_F(DebugPanelTest, ThePanelHidesAtOnceAndShowsItsContentOnlyWhenAsked) {
  EXPECT_FALSE(At("Debug").IsActive());
  At("Debug").SetActive(true);
  EXPECT_FALSE(At("Debug/Main").IsActive());
  Panel().DebugPanel_Activate();
  EXPECT_TRUE(At("Debug/Main").IsActive());
  // The same call toggles: the first one opened the content, this one closes it.
  Panel().DebugPanel_Activate();
  EXPECT_FALSE(At("Debug/Main").IsActive());
}

TEST_F(DebugPanelTest, AWrongCountLeavesTheHistoryAsItWas) {
  struct Case {
    const char* typed;
    const char* error;
  };
  // The whole text must be a number, so "2x" fails like "many". -1 and 4 do parse, but fall
  // outside 0 to 3, the database having three levels.
  for (const Case& wrong :
       {Case{"many", "DEBUG_PANEL: NO ES UN NUMERO"}, Case{"", "DEBUG_PANEL: NO ES UN NUMERO"},
        Case{"2x", "DEBUG_PANEL: NO ES UN NUMERO"}, Case{"-1", "DEBUG_PANEL: Nivel no encontrado"},
        Case{"4", "DEBUG_PANEL: Nivel no encontrado"}}) {
    At<engine::TextInput>("Debug/Main/Card/Count").text = wrong.typed;
    Panel().DebugPanel_FakeLevels();
    EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr(wrong.error))) << wrong.typed;
    // The seeded entry must survive, so the count has to be checked before the old history is
    // cleared.
    ASSERT_EQ(history().size(), 1u) << wrong.typed;
    EXPECT_EQ(history()[0].Parameters.ID, 7);
  }
}

TEST_F(DebugPanelTest, ACountFillsTheHistoryWithLevelsWonNow) {
  At<engine::TextInput>("Debug/Main/Card/Count").text = " 3 ";
  Panel().DebugPanel_FakeLevels();
  // Three entries, not four: the new ones replace the seeded entry instead of following it. The
  // spaces around the typed 3 do no harm.
  ASSERT_EQ(history().size(), 3u);
  for (int id = 1; id <= 3; ++id) {
    const LevelProfile& entry = history()[id - 1];
    EXPECT_EQ(entry.Parameters.ID, id);
    EXPECT_EQ(entry.Parameters.SceneName, "Game");
    EXPECT_EQ(entry.Beated, 1);
    EXPECT_FALSE(entry.LevelAborted);
    // These comparisons are exact, so they need a clock that does not move between the call and
    // the check.
    EXPECT_EQ(entry.LevelStarted, DateTime::Now());
    EXPECT_EQ(entry.LevelFinished, DateTime::Now());
  }
  EXPECT_EQ(history()[2].Level, 2) << "levels 1 and 2 share the first place of the first tile";
  EXPECT_EQ(history()[2].Tile, 1);
  EXPECT_FALSE(GameFlow_Template::CheckIfSavedFile("ProfileFile.dat")) << "nothing is saved";

  // Zero is a valid count and empties the history, unlike empty text, which is refused as no
  // number.
  Panel().FakeLevels(0);
  EXPECT_THAT(history(), IsEmpty());
}

TEST_F(DevToolsTest, APanelAskedToOutliveItsSceneDoesAndStaysHidden) {
  LoadObjects(R"({"name": "Kept", "components": {"DebugPanel": {"dontDestroyOnLoad": true}}},
                  {"name": "Left", "components": {"DebugPanel": {}}})");
  // Loading another scene removes the objects of the previous one, so only the panel that asked to
  // be kept is still found.
  LoadObjects(R"({"name": "Next"})");
  ASSERT_NE(engine::World::Root().Find("Kept"), nullptr);
  EXPECT_FALSE(At("Kept").IsActive());
  EXPECT_EQ(engine::World::Root().Find("Left"), nullptr);
}

TEST_F(DevToolsTest, WithoutAGameFlowThePanelChangesNothing) {
  LoadObjects(R"({"name": "Debug", "components": {"DebugPanel": {}}})");
  // This test uses the plain fixture and never calls Flow(), so the panel has no history to fill
  // and logs one line instead.
  At<DebugPanel>("Debug").FakeLevels(2);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("DEBUG_PANEL: NO Encuentro GAMEFLOW")));
}

TEST_F(DevToolsTest, TheConsoleReportHoldsTheProfileAndTheSessionsAsSaved) {
  GameFlow& flow = Flow();
  auto& custom = engine::Object::Create("Custom").Add<GameFlow_CustomGame>();
  RunFrames();
  flow.Profile->CookiesSeen = true;
  const auto sections = engine::Handle<DebugConsoleExtraReport>(
                            engine::Object::Create("Report").Add<DebugConsoleExtraReport>())
                            ->extractExtras();
  ASSERT_EQ(sections.size(), 4u);
  const char* titles[] = {"[Profile/JSON]", "[Session/JSON]", "[ChallengeSession/JSON]",
                          "[CustomSession/JSON]"};
  // Each section is a triple of group, title and body. The order of the sections is fixed, as the
  // body checks below rely on the index.
  for (std::size_t index = 0; index < 4; ++index) {
    ASSERT_EQ(sections[index].size(), 3u);
    EXPECT_EQ(sections[index][0], "Log");
    EXPECT_EQ(sections[index][1], titles[index]);
  }
  EXPECT_EQ(sections[0][2], engine::ToJson(*flow.Profile));
  // A missing session is written as "null" rather than left out, which keeps the number of
  // sections at four.
  EXPECT_EQ(sections[1][2], "null") << "no session is loaded yet";
  EXPECT_EQ(sections[2][2], "null") << "no challenge flow runs";
  EXPECT_EQ(sections[3][2], engine::ToJson(*custom.CustomSession()));
}

TEST_F(DevToolsTest, TheConsoleAndTestModulesHoldNothingUp) {
  // The second module is required and names two dependencies that this test does not attach, yet
  // the loader must still finish with both modules ready.
  WriteAsset("settings/ZelkorControllerSettings.json", R"({"$type": "ZelkorControllerSettings",
    "Links": [{"zelkorName": "Debug Console"},
              {"zelkorName": "Zelkor Test", "required": true,
               "_dependencies": ["Localization", "PopUps"]}]})");
  DebugConsoleInitialize::AttachToInitialization();
  ZelkorTest::AttachToInitialization();
  RunLoader();
  EXPECT_TRUE(ZelkorController::RequiredZelkorsReady);
  EXPECT_THAT(ZelkorController::ZelkorsReady,
              testing::UnorderedElementsAre("Debug Console", "Zelkor Test"));
  int ready = 0;
  ZelkorInitParameters parameters;
  parameters.Callback = [&ready] { ++ready; };
  // The callback runs inside the call itself: no frame passes before the count is checked.
  ZelkorTest().Initialize(parameters);
  EXPECT_EQ(ready, 1);
}

TEST_F(DevToolsTest, CountersAndPanelsForDevelopersStayHidden) {
  LoadObjects(R"({"name": "Fps", "components": {"fps": {"texto": "."}, "Text": {}}},
                  {"name": "Home", "components": {"HomeDebugPanel": {}}})");
  EXPECT_FALSE(At("Fps").IsActive());
  EXPECT_FALSE(At("Home").IsActive());
  At("Home").SetActive(true);
  EXPECT_FALSE(At("Home").IsActive()) << "it hides again whenever it is shown";

  At("Fps").SetActive(true);
  // The counter hid its own object, so the test shows it again and starts the counting routine by
  // hand.
  At<fps>("Fps").Start(At<fps>("Fps").FPSCOUNTER());
  // Nothing is written after half a second; by 1.1 seconds the first figure is there, with two
  // decimals.
  RunSeconds(0.5);
  EXPECT_EQ(At<engine::Text>("Fps").text, "");
  RunSeconds(0.6);
  EXPECT_EQ(At<engine::Text>("Fps").text, "60.00");
}

TEST_F(DevToolsTest, QueuedActionsRunOneAFrameInTheirOrderOnTheMainThread) {
  std::vector<int> ran;
  const auto main = std::this_thread::get_id();
  // The actions are queued from another thread, which is joined before the component exists, so
  // the queue must not depend on an instance. The lambdas hold ran by reference and therefore have
  // to run within this test.
  std::thread([&] {
    for (int action = 1; action <= 3; ++action) {
      ChangeThreadEditor::ChangeThread([&ran, action, main] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ran.push_back(action);
      });
    }
  }).join();
  engine::Object::Create("Queue").Add<ChangeThreadEditor>();
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(1));
  // Two actions are left for three frames: one each in the first two, while the last finds the
  // queue empty and does nothing.
  RunFrames(3);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(DevToolsTest, TheTouchTesterWritesEachGestureWhileEnabled) {
  LoadObjects(R"({"name": "Tester", "components": {"TouchManager_tester": {}}})");
  TouchManager::OnTouch.Emit({1, 2}, SimpleTouchType::TouchBegin);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "without a detector it hears nothing";

  engine::Object::Create("Touch").Add<TouchManager>();
  // The tester looks for a detector when it is enabled. It was enabled before one existed, so it
  // is switched off and on to subscribe.
  At("Tester").SetActive(false);
  At("Tester").SetActive(true);
  TouchManager::OnTouch.Emit({1, 2}, SimpleTouchType::TouchBegin);
  TouchManager::OnTouch.Emit({1, 2.5f}, SimpleTouchType::TouchEnd);
  // A drag carries the current point first and the starting point second, and the start stays (1,
  // 2) through all three phases.
  TouchManager::OnDrag.Emit({5, 6}, {1, 2}, DragType::DragBegin);
  TouchManager::OnDrag.Emit({7, 6}, {1, 2}, DragType::Drag);
  TouchManager::OnDrag.Emit({9, 6}, {1, 2}, DragType::DragEnds);
  TouchManager::OnHold.Emit({3, 4});
  TouchManager::OnSwipeDetected.Emit(Swipe::UpLeft, {-10, 20});
  EXPECT_THAT(TakeLog(),
              ElementsAre("Touch Begin at (1.00, 2.00)", "Touch ended at (1.00, 2.50)",
                          "Drag BEGINS: (5.00, 6.00) started at: (1.00, 2.00)",
                          "Drag: (7.00, 6.00) started at: (1.00, 2.00)",
                          "Drag ENDED: (9.00, 6.00) started at: (1.00, 2.00)",
                          "Hold Click: (3.00, 4.00)", "SWIPE: UpLeft vel: (-10.00, 20.00)"));

  // Disabling must drop the subscriptions, or the hold below would still be logged.
  At("Tester").SetActive(false);
  TouchManager::OnHold.Emit({3, 4});
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(DevToolsTest, TheExperienceSceneStartsTheTracksOnAFreshProfileAndTakesItsKeys) {
  LoadObjects(R"({"name": "Scene", "components": {"UIProgSystem_TestScene": {}}})");
  ASSERT_NE(ExperienceManager::profile(), nullptr);
  EXPECT_EQ(ExperienceManager::profile()->VersionCode, 1);
  EXPECT_EQ(ExperienceManager::GetMax(ExperienceType::Rank), 1000);
  EXPECT_EQ(ExperienceManager::GetMax(ExperienceType::QuickDraw), 1000);
  // One space is worth 15000 points: 1000 + 2 x 1500 + 3 x 3000 = 13000 pays for six levels, and
  // 2000 remain.
  engine::Input::Type(std::string(" "));
  RunFrames();
  // From level 1: 1000 to level 2, 1500 twice, then 3000 thrice, and 2000 over.
  EXPECT_EQ(ExperienceManager::GetLevel(ExperienceType::Rank), 7);
  EXPECT_EQ(ExperienceManager::GetExperience(ExperienceType::Rank), 2000);
}

}  // namespace
}  // namespace game
