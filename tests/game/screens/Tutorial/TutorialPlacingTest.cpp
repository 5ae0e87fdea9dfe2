/*
 * Checks where the tutorial's mask and arrow end up on the canvas. The mask tests read the hole
 * and its four blockers as anchors relative to their holder, after a start or after calling LayOut
 * directly. The arrow tests step through frames and compare world positions with the two marks,
 * Start and End. Both work in fractions: of the holder for the mask, and of a 60-frame stroke for
 * the arrow.
 */
#include <string>

#include "game/screens/Tutorial/TutorialFixture.h"
#include "screens/Tutorial/TutorialComponent_Arrow.h"
#include "screens/Tutorial/TutorialComponent_RCMask.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares each axis by itself. A failure is reported at these lines and not at the caller's, so
// loops need a SCOPED_TRACE to tell their rounds apart.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class MaskTest : public TutorialFixture {
 protected:
  // Builds the blocker objects and the list of paths to them in step, so a count other than 4
  // gives a valid scene with the wrong number of blockers. Each object follows the mask and so
  // opens with a comma; the first path does not.
  void LoadMask(int blockers = 4, const std::string& fields = "") {
    std::string names;
    std::string paths;
    for (int i = 0; i < blockers; ++i) {
      names += R"(, {"name": "Blocker)" + std::to_string(i) + R"(", "size": [0, 0]})";
      paths += std::string(i ? ", " : "") + "\"../Holder/Blocker" + std::to_string(i) + "\"";
    }
    Load(R"({"name": "Holder", "size": [200, 400], "children": [
             {"name": "Mask", "size": [20, 20]})" +
             names + R"(]},
           {"name": "RCMask", "components": {"TutorialComponent_RCMask": {
             "Mask": "../Holder/Mask", "Blockers": [)" +
             paths + "]" + fields + "}}}",
         {"Panel/RCMask"});
  }
  static engine::Transform& Part(const std::string& name) {
    return At("Canvas/Tutorial/Panel/Holder/" + name).transform;
  }
  static TutorialComponent_RCMask& Mask() {
    return At<TutorialComponent_RCMask>("Canvas/Tutorial/Panel/RCMask");
  }
};

// The hole is 20 by 20 in the middle of a holder of 200 by 400. Half of it is 10/200 = 0.05 across
// and 10/400 = 0.025 up, hence anchors of 0.45 to 0.55 and 0.475 to 0.525. With the anchors on its
// edges nothing is left for the offsets. The entry is reported after that frame, not within
// StartTutorial.
TEST_F(MaskTest, TheHoleIsToldByItsAnchorsOnceTheFrameIsOver) {
  LoadMask();
  bool started = false;
  Intro().StartTutorial([&] { started = true; }, {});
  EXPECT_FALSE(started);
  RunFrames(1);
  EXPECT_TRUE(started);
  const engine::Transform& hole = Part("Mask");
  ExpectNear(hole.anchorMin, {0.45f, 0.475f});
  ExpectNear(hole.anchorMax, {0.55f, 0.525f});
  ExpectNear(hole.OffsetMin(), {});
  ExpectNear(hole.OffsetMax(), {});
}

TEST_F(MaskTest, TheBlockersSurroundTheHole) {
  LoadMask();
  Part("Mask").anchorMin = {0.4f, 0.3f};
  Part("Mask").anchorMax = {0.6f, 0.5f};
  // With no size or position of its own the hole is exactly the rectangle of its anchors, so the
  // expected values can be read from them.
  Part("Mask").size = {};
  Part("Mask").position = {};
  ASSERT_TRUE(Mask().LayOut());
  struct Expected {
    engine::Vec2 anchorMin, anchorMax, pivot;
  };
  // Right, left, above and below, reaching from -1 to 2, a whole holder past each side. The pivot
  // lies on the edge that touches the hole, level with its middle: the middle is at 0.4 in height,
  // and (0.4 + 1) / 3 = 0.4667.
  const Expected expected[] = {
      {{0.6f, -1}, {2, 2}, {0, 0.4667f}},
      {{-1, -1}, {0.4f, 2}, {1, 0.4667f}},
      {{-1, 0.5f}, {2, 2}, {0.5f, 0}},
      {{-1, -1}, {2, 0.3f}, {0.5f, 1}},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Transform& blocker = Part("Blocker" + std::to_string(i));
    ExpectNear(blocker.anchorMin, expected[i].anchorMin);
    ExpectNear(blocker.anchorMax, expected[i].anchorMax);
    ExpectNear(blocker.pivot, expected[i].pivot, 1e-3f);
  }
}

// The target is set before the start; the hole then gives up its own 20 by 20 for the target's 200
// by 80.
TEST_F(MaskTest, AHoleAimedAtATargetTakesItsPlaceAndSize) {
  LoadMask();
  Intro().SetTarget_UIElement(Target());
  Intro().StartTutorial({}, {});
  RunFrames(1);
  const engine::Transform& hole = Part("Mask");
  EXPECT_NEAR(hole.Width(), 200, 1e-3);
  EXPECT_NEAR(hole.Height(), 80, 1e-3);
  ExpectNear(hole.WorldPosition(), Target().transform.WorldPosition());
}

// One frame is enough for a complete mask to report, so silence after two means the entry is held
// back, with the error logged once.
TEST_F(MaskTest, WithoutFourBlockersTheEntryIsNeverReported) {
  LoadMask(3);
  bool started = false;
  Intro().StartTutorial([&] { started = true; }, {});
  RunFrames(2);
  EXPECT_FALSE(started);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("TutorialComponent_Blocker: No hay 4 blockers!")));
}

class ArrowTest : public TutorialFixture {
 protected:
  // The arrow has an unusual pivot, scale and alpha so that putting them back can be seen.
  // `initialCurve` goes into the JSON as it is: a curve's name needs its own quotes, a list of
  // keys does not.
  void LoadArrow(const std::string& fields = "", const std::string& initialCurve = "\"linear\"") {
    Load(R"({"name": "Arrow", "size": [100, 100], "pivot": [0.5, 0], "scale": [0.8, 0.8],
             "components": {"CanvasGroup": {"alpha": 0.9},
               "TutorialComponent_Arrow": {"Arrow_CG": ".", "Arrow_RT": ".",
                 "InitialPos": {"UIElement": "../Start", "Curve": )" +
             initialCurve + R"(}, "FinalPos": {"UIElement": "../End"})" + fields + R"(}}},
           {"name": "Start", "position": [0, -200]}, {"name": "End", "position": [0, 100]})",
         {"Panel/Arrow"});
  }
  static engine::Object& Arrow() { return At("Canvas/Tutorial/Panel/Arrow"); }
  static engine::Vec2 Where(const std::string& name) {
    return At("Canvas/Tutorial/Panel/" + name).transform.WorldPosition();
  }
  // The underscore keeps it apart from At(path); a member called At would hide that one inside
  // this class.
  static engine::Vec2 At_() { return Arrow().transform.WorldPosition(); }
};

TEST_F(ArrowTest, TheArrowComesInAtTheStartAndStrokesToTheEndAgainAndAgain) {
  LoadArrow();
  Intro().StartTutorial({}, {});
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0);
  RunFrames(1);
  // It grows around its centre while it comes in.
  EXPECT_EQ(Arrow().transform.pivot, (engine::Vec2{0.5f, 0.5f}));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0.9f);
  ExpectNear(Scale("Arrow"), {0.8f, 0.8f});
  EXPECT_EQ(Arrow().transform.pivot, (engine::Vec2{0.5f, 0}));
  const engine::Vec2 start = Where("Start");
  const engine::Vec2 end = Where("End");
  // The entry has ended and the stroke has made its first step, a sixtieth of the way.
  ExpectNear(At_(), start + (end - start) / 60, 1e-3f);
  // A stroke takes a second, a frame at a time.
  RunSeconds(0.5);
  ExpectNear(At_(), (start + end) / 2, 0.1f);
  // The last check stood at 31/60 of the stroke. 28 frames more make 59/60, all but the end, and
  // another two go past 60/60 and begin again at the start.
  RunFrames(28);
  ExpectNear(At_(), end, 0.1f);
  RunFrames(2);
  ExpectNear(At_(), start, 0.1f);

  Intro().FinishTutorial();
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0.9f);
  ExpectNear(Scale("Arrow"), {0.8f, 0.8f});
}

// The finish is kept in SetToFinish until the entry ends, so 1.2 seconds have to hold the entry
// and the exit, half a second each.
TEST_F(ArrowTest, AFinishAskedAsTheArrowBeginsWaitsForItToComeIn) {
  LoadArrow();
  bool closed = false;
  Intro().StartTutorial({}, [&] { closed = true; });
  Intro().FinishTutorial();
  EXPECT_TRUE(Intro().SetToFinish);
  RunSeconds(1.2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0.9f);
}

TEST_F(ArrowTest, APingPongStrokesBackQuicklyAndFainter) {
  LoadArrow(R"(, "PingPong": true)");
  Intro().StartTutorial({}, {});
  // In after 31 frames, forward for 60, back for 15.
  RunFrames(31 + 62);
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0.5f);
  // After 93 frames the arrow is two frames into its way back. Five more make seven of 15, about
  // the middle, and nine after that make 16, which is past the turn and in a new forward stroke at
  // full alpha.
  RunFrames(5);
  ExpectNear(At_(), (Where("Start") + Where("End")) / 2, 0.15f);
  RunFrames(9);
  EXPECT_FLOAT_EQ(Alpha("Arrow"), 0.9f);
}

// The key of 1.5 would carry the arrow 450 up from -200, to 250, well beyond the end at 100. The
// loop covers a whole stroke, so the peak cannot fall outside it.
TEST_F(ArrowTest, ACurveThatOvershootsIsHeldToTheTwoPlaces) {
  LoadArrow("", "[[0, 0], [0.5, 1.5], [1, 1]]");
  Intro().StartTutorial({}, {});
  RunSeconds(0.55);
  float highest = -1e9f;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    highest = std::max(highest, At_().y);
  }
  EXPECT_NEAR(highest, Where("End").y, 1e-4);
}

// Start and End are still set here, but the arrow must not move to either of them.
TEST_F(ArrowTest, AnArrowThatDoesNotPointComesInWhereItStands) {
  LoadArrow(R"(, "_UsePointing": false)");
  const engine::Vec2 before = At_();
  Intro().StartTutorial({}, {});
  RunSeconds(2);
  ExpectNear(At_(), before);
}

}  // namespace
}  // namespace game
