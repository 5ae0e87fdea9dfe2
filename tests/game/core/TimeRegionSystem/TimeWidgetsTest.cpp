/*
 * Builds each widget from a JSON object with a small state machine, gives it orders and steps
 * frames. The tick mark is judged by the animator state it reaches, the pop-up by whether its
 * object is still active after its exit clip.
 */
#include "core/TimeRegionSystem/TickController.h"
#include "core/TimeRegionSystem/TimeSystemFailInitPopUp.h"
#include "game/GameTest.h"

namespace game {
namespace {

using TimeWidgetsTest = GameTest;

TEST_F(TimeWidgetsTest, ACheckMarkJumpsOrMovesAndIgnoresOrdersWhileHidden) {
  LoadObjects(R"({"name": "Tick", "components": {
    "TickController": {"tickAnimator": "."},
    "Animator": {"machine": {"bools": ["active", "instant"], "states": {
      "Off": {"when": {"active instant": "On", "active": "Rising"}},
      "Rising": {"clip": {"length": 1}, "when": {"end": "On"}},
      "On": {"clip": {"events": [[0, "Reached_On_State"]]}, "when": {"!active": "Off"}}}}}}})");
  auto& tick = At<TickController>("Tick");
  // The order goes out before the object is activated, so a hidden tick gets it while still
  // hidden.
  const auto stateAfter = [&](bool active, bool instant) {
    tick.SetTo(active, instant);
    tick.Owner().SetActive(true);
    RunFrames(2);
    return tick.tickAnimator->CurrentState();
  };
  EXPECT_EQ(stateAfter(true, true), "On");
  EXPECT_EQ(stateAfter(false, false), "Off");
  EXPECT_EQ(stateAfter(true, false), "Rising");
  // Hidden while Rising, so Off afterwards shows that the order was dropped and the animator began
  // again.
  tick.Owner().SetActive(false);
  EXPECT_EQ(stateAfter(true, true), "Off");
}

TEST_F(TimeWidgetsTest, TheFailurePopUpStaysOpenUntilItsPanelHasLeft) {
  LoadObjects(R"({"name": "PopUp", "components": {
    "TimeSystemFailInitPopUp": {"animator": "."},
    "Template_Animation_UIPanel": {"AnimatorSpeed": 2},
    "Animator": {"machine": {"bools": ["active"], "states": {
      "Hidden": {"when": {"active": "Shown"}},
      "Shown": {"when": {"!active": "Exit"}},
      "Exit": {"clip": {"length": 1, "events": [["end", "Animator_FireOutEnds"]]}}}}}}})");
  auto& popUp = At<TimeSystemFailInitPopUp>("PopUp");
  popUp.InitializePopUp();
  RunFrames();
  popUp.Retry();  // Nobody has said what that means.
  TimeSystemFailInitPopUp::OnRetry = [](const ZelkorInitParameters&) {
    TimeSystemFailInitPopUp::instance->ClosePopUp();
  };
  popUp.Retry();
  // AnimatorSpeed 2 plays the one-second Exit clip in half a second: at 0.4 s its end event is
  // still to come, at 0.6 s it has fired.
  RunSeconds(0.4);
  EXPECT_TRUE(popUp.Owner().IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(popUp.Owner().IsActive());
}

}  // namespace
}  // namespace game
