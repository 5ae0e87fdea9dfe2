/*
 * Drives the label, the touch block, the focus and the finish button of a tutorial and checks what
 * shows after a given time. A test loads a panel, then either calls StartComponent and
 * EndComponent on one component with a counting report, or runs the whole tutorial through
 * Intro(). A label's entry takes half a second, 30 frames, so a wait of 0.6 seconds steps past its
 * end while one of 0.2 lands inside it.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "game/screens/Tutorial/TutorialFixture.h"
#include "screens/Tutorial/TutorialComponentBlock.h"
#include "screens/Tutorial/TutorialComponent_FinishButton.h"
#include "screens/Tutorial/TutorialComponent_Focus.h"
#include "screens/Tutorial/TutorialComponent_Label.h"
#include "ui/Effects/UIRayCastReciever.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialComponentsTest : public TutorialFixture {
 protected:
  // Shared by the reports that Counting() hands out, so a test that starts several components in
  // turn has to reset it.
  int reports = 0;
  TutorialComponent::Report Counting() {
    return [this] { ++reports; };
  }
  template <class T>
  static T& Part(const std::string& path) {
    return At<T>("Canvas/Tutorial/Panel/" + path);
  }
};

// The report is tied to the end of the animation and not to its parts: with alpha and scale both
// moving it still comes once, on frame 30. With neither moving it has to come from within
// StartComponent, as no frame is run before the count is checked.
TEST_F(TutorialComponentsTest, ALabelReportsOnceWhenTheHalvesItAnimatesHaveEnded) {
  // Alpha, scale, and the frames after which the entry is reported.
  const std::vector<std::tuple<bool, bool, int>> cases = {
      {false, false, 0}, {true, false, 30}, {false, true, 30}, {true, true, 30}};
  for (const auto& [alpha, scale, frames] : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << alpha << ", scale " << scale);
    Load(Label("Label", std::string(R"(, "AnimateAlpha": )") + (alpha ? "true" : "false") +
                            R"(, "AnimateScale": )" + (scale ? "true" : "false")),
         {"Panel/Label"});
    Panel().SetActive(true);
    reports = 0;
    auto& label = Part<TutorialComponent_Label>("Label");
    label.StartComponent(Intro(), Counting());
    EXPECT_EQ(Alpha("Label"), alpha ? 0 : 1);
    EXPECT_EQ(Scale("Label"), scale ? engine::Vec2() : (engine::Vec2{1, 1}));
    // Frame 29 must still be silent and frame 30 must report, which pins the length to the exact
    // frame.
    if (frames > 0) {
      RunFrames(frames - 1);
      EXPECT_EQ(reports, 0);
      RunFrames(1);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Alpha("Label"), 1);
    EXPECT_EQ(Scale("Label"), (engine::Vec2{1, 1}));
    // Another second would bring out a second report, such as one for each half.
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(label.IsAnimating());
  }
}

// The second fade runs its end callback at once and leaves the group to the first, which carries
// on to 1. Had it taken over, the label would have finished at 0.
TEST_F(TutorialComponentsTest, AFadeAskedOfATargetThatIsFadingEndsAtOnce) {
  Load(Label(), {"Panel/Label"});
  Panel().SetActive(true);
  auto& label = Part<TutorialComponent_Label>("Label");
  engine::Handle<engine::CanvasGroup> group(Part<engine::CanvasGroup>("Label"));
  std::vector<std::string> ends;
  label.Start(label.LerpAlphaColor(group, 0, 1, [&] { ends.push_back("first"); }));
  RunSeconds(0.2);
  label.Start(label.LerpAlphaColor(group, 1, 0, [&] { ends.push_back("second"); }));
  EXPECT_THAT(ends, ElementsAre("second"));
  EXPECT_GT(Alpha("Label"), 0.3f);
  // 0.2 and 0.35 seconds make 0.55, just past the half second of the first fade.
  RunSeconds(0.35);
  EXPECT_THAT(ends, ElementsAre("second", "first"));
  EXPECT_EQ(Alpha("Label"), 1);
}

// With a delay of 0.5 the label is still clear at 0.45 seconds, half way in at 0.75 and done at
// 1.0, before the finish at 1.05. A quarter of a second later it must already be fading; an exit
// that waited too would still show it at 1.
TEST_F(TutorialComponentsTest, ALabelWaitsForItsDelayOnEntryButNotOnExit) {
  Load(Label("Label", R"(, "Animation_Delay": 0.5, "AnimateScale": false)"), {"Panel/Label"});
  Intro().StartTutorial({}, {});
  RunSeconds(0.45);
  EXPECT_EQ(Alpha("Label"), 0);
  RunSeconds(0.3);
  EXPECT_GT(Alpha("Label"), 0.3f);
  RunSeconds(0.3);
  Intro().FinishTutorial();
  RunSeconds(0.25);
  EXPECT_LT(Alpha("Label"), 0.6f);
}

// The blocker loads disabled, so the first check shows that the start itself switches it on. Once
// the entry is over it stays on just where Block_Through_Tutorial is set, and after the exit it is
// off in both cases.
TEST_F(TutorialComponentsTest, ABlockCatchesTouchesOnlyWhileTheOverlayMovesUnlessAskedToStay) {
  for (const bool through : {false, true}) {
    SCOPED_TRACE(through);
    Load(Label() + R"(, {"name": "Block", "anchor": "fill", "components": {
           "UIRayCastReciever": {"enabled": false},
           "TutorialComponentBlock": {"Blocker": ".", "Block_Through_Tutorial": )" +
             std::string(through ? "true" : "false") + "}}}",
         {"Panel/Label", "Panel/Block"});
    const auto& blocker = Part<UIRayCastReciever>("Block");
    Intro().StartTutorial({}, {});
    EXPECT_TRUE(blocker.IsEnabled());
    RunSeconds(0.6);
    EXPECT_EQ(blocker.IsEnabled(), through);
    Intro().FinishTutorial();
    EXPECT_TRUE(blocker.IsEnabled());
    RunSeconds(0.6);
    EXPECT_FALSE(blocker.IsEnabled());
  }
}

class FocusTest : public TutorialComponentsTest {
 protected:
  // `kind` chooses the component class under the same fields. The dim starts at alpha 0.7 and not
  // 1, so a look that is put back can be told from one that is merely made opaque.
  void LoadFocus(const std::string& fields, const std::string& kind = "TutorialComponent_Focus") {
    Load(R"({"name": "Dim", "anchor": "fill", "components": {"CanvasGroup": {"alpha": 0.7}},
             "children": [{"name": "Hole", "size": [50, 50]}]},
            {"name": "Focus", "components": {")" +
             kind + R"(": {"Masked": "../Dim", "Mask_RT": "../Dim/Hole", "Masked_RT": "../Dim",
               "_Target": {"UIElement": "/Canvas/Target"})" +
             fields + "}}}",
         {"Panel/Focus"});
  }
  static engine::Transform& Hole() { return At("Canvas/Tutorial/Panel/Dim/Hole").transform; }
};

// The target is 200 by 80 and the offset 20 by 10, which gives 220 by 90. Squared, the longer side
// counts for both before the offset is added: 200 + 20 by 200 + 10, so the hole is square only up
// to the offset.
TEST_F(FocusTest, TheHoleCoversTheTargetWithTheOffsetAndIsSquareIfAsked) {
  // Squared, and the hole's width and height.
  const std::vector<std::tuple<bool, float, float>> cases = {{true, 220, 210}, {false, 220, 90}};
  for (const auto& [squared, width, height] : cases) {
    SCOPED_TRACE(squared);
    LoadFocus(std::string(R"(, "Offset_Vector": [20, 10], "Squared": )") +
              (squared ? "true" : "false"));
    // Turned before the start, so the hole has to take over the rotation along with the place.
    Target().transform.rotation = 15;
    Intro().StartTutorial({}, {});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Hole().Width(), width);
    EXPECT_FLOAT_EQ(Hole().Height(), height);
    EXPECT_FLOAT_EQ(Hole().rotation, 15);
    const engine::Vec2 at = Hole().WorldPosition() - Target().transform.WorldPosition();
    EXPECT_NEAR(at.Length(), 0, 1e-4);
  }
}

TEST_F(FocusTest, TheHoleGrowsInThenPulsesAndIsPutBackAfterwards) {
  LoadFocus("");
  Intro().StartTutorial({}, {});
  EXPECT_FLOAT_EQ(Alpha("Dim"), 0);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("Dim"), 0.7f);
  // The first pulse frame starts half way up, at about the base and a half of the swing.
  EXPECT_NEAR(Hole().scale.x, 1.05f, 0.01f);
  // Starting values outside the pulse's range, so the first frame replaces both. Two seconds of
  // frames are enough to meet both ends of the swing, 0.9 and 1.1.
  float low = 10;
  float high = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    low = std::min(low, Hole().scale.x);
    high = std::max(high, Hole().scale.y);
  }
  EXPECT_NEAR(low, 0.9f, 1e-3);
  EXPECT_NEAR(high, 1.1f, 1e-3);
  Intro().FinishTutorial();
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  // The pulse stops at an arbitrary scale, so a hole of exactly 1 shows that it was reset and not
  // just left there.
  EXPECT_EQ(Hole().scale, (engine::Vec2{1, 1}));
  EXPECT_FLOAT_EQ(Alpha("Dim"), 0.7f);
}

// The report comes inside StartComponent, before the hole has moved: it is still 50 wide then and
// takes the target's 200 a frame later. The exit reports at once too and does not fade the dim.
TEST_F(FocusTest, ASoftFocusReportsAtOnceAndPlacesItsHoleAtTheEndOfTheFrame) {
  LoadFocus("", "TutorialComponent_Focus_Soft");
  Panel().SetActive(true);
  Part<TutorialComponent_Focus>("Focus").StartComponent(Intro(), Counting());
  EXPECT_EQ(reports, 1);
  EXPECT_FLOAT_EQ(Hole().Width(), 50);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Hole().Width(), 200);
  Part<TutorialComponent_Focus>("Focus").EndComponent(Counting());
  EXPECT_EQ(reports, 2);
  EXPECT_FLOAT_EQ(Alpha("Dim"), 0.7f);
}

// No frame is run between EndComponent and the check, so the report cannot depend on an exit
// animation.
TEST_F(FocusTest, AFocusThatIsNotActiveReportsItsExitAtOnce) {
  LoadFocus("");
  Intro().StartTutorial({}, {});
  RunSeconds(0.6);
  auto& focus = Part<TutorialComponent_Focus>("Focus");
  focus.Owner().SetActive(false);
  focus.EndComponent(Counting());
  EXPECT_EQ(reports, 1);
}

class FinishButtonTest : public TutorialComponentsTest {
 protected:
  void LoadButton(const std::string& fields = "") {
    Load(Label() + R"(, {"name": "Finish", "size": [400, 156], "components": {
           "CanvasGroup": {}, "Image": {},
           "TutorialComponent_FinishButton": {"Button": ".", "canvasGroup": ".", "Button_RT": ".")" +
             fields + "}}}",
         {"Panel/Label", "Panel/Finish"});
  }
  static TutorialComponent_FinishButton& Button() {
    return Part<TutorialComponent_FinishButton>("Finish");
  }
};

// A tap 0.2 seconds in is dropped, not kept for later: SetToFinish stays false, whereas
// FinishTutorial called at that moment would set it. The same tap at 0.6 seconds completes the
// tutorial.
TEST_F(FinishButtonTest, ATapFinishesOnlyOnceNothingMoves) {
  LoadButton();
  Intro().StartTutorial({}, {});
  RunSeconds(0.2);
  Button().FinishButton();
  EXPECT_FALSE(Intro().SetToFinish);
  RunSeconds(0.4);
  Button().FinishButton();
  EXPECT_TRUE(Completed());
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  // Where the pulse left it does not matter: the button is itself again.
  EXPECT_EQ(Scale("Finish"), (engine::Vec2{1, 1}));
  EXPECT_FLOAT_EQ(Alpha("Finish"), 1);
}

// The panel is still open after the click's 0.6 seconds unless ClickOnBackFinishes was set.
TEST_F(FinishButtonTest, TheBackgroundFinishesOnlyIfAsked) {
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back);
    LoadButton(std::string(R"(, "ClickOnBackFinishes": )") + (back ? "true" : "false"));
    Intro().StartTutorial({}, {});
    RunSeconds(0.6);
    Button().BackPanelClicked();
    RunSeconds(0.6);
    EXPECT_EQ(Panel().IsActive(), !back);
  }
}

// The cancel cuts the first entry off 0.2 seconds in. If that animation still counted as running
// in the next run, the tutorial would seem to move for good and the button would ignore its taps.
TEST_F(FinishButtonTest, AButtonHiddenWhileItAnimatesStillWorksOnceItIsBack) {
  LoadButton();
  Intro().StartTutorial({}, {});
  RunSeconds(0.2);
  Intro().CancelTutorial(false);
  Intro().StartTutorial({}, {});
  RunSeconds(0.6);
  EXPECT_FALSE(Intro().isAnimating());
  Button().FinishButton();
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
}

}  // namespace
}  // namespace game
