/*
 * Sends real pointer input to two neighbouring buttons and records their click and up events in
 * one list, so that order matters. A press is remembered in the static ClickedInstance from
 * pointer down until release, and losing the focus, the scene or the button itself must clear it.
 * Input is followed by a few frames so that it gets delivered before the checks.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "game/GameTest.h"
#include "ui/Buttons/TButton_Extended.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two extended buttons side by side, at a unit to a pixel.
class TButton_ExtendedTest : public GameTest {
 protected:
  // A covers x from 0 to 100 and B from 100 to 200, both with y from 0 to 100, so these points lie
  // on A, on B and on neither.
  static constexpr engine::Vec2 kOnA{50, 50};
  static constexpr engine::Vec2 kOnB{150, 50};
  static constexpr engine::Vec2 kOutside{50, 400};

  TButton_ExtendedTest() { canvas_.Add<engine::Canvas>(); }

  TButton_Extended& AddButton(std::string name, float left) {
    engine::Object& object = engine::Object::Create(name, &canvas_);
    // With both anchors at zero the offsets below are plain positions from the canvas corner, and
    // the size stays at 100 by 100.
    object.transform.anchorMin = object.transform.anchorMax = {};
    object.transform.SetOffsets({left, 0}, {left + 100, 100});
    // The image is what the pointer hits; without this flag the button would receive no input.
    object.Add<engine::Image>().catchesPointer = true;
    object.Add<TButton>();
    auto& extended = object.Add<TButton_Extended>();
    extended.OnClick.Add(this, [this, name] { heard.push_back(name + " click"); });
    extended.OnAnimUp.Add(this, [this, name] { heard.push_back(name + " up"); });
    return extended;
  }

  /// Moves the pointer there, held or not, over a few frames.
  void MoveTo(engine::Vec2 point) {
    engine::Input::MovePointer(point);
    RunFrames(3);
  }
  void Press(engine::Vec2 point) {
    engine::Input::Press(point);
    RunFrames(3);
  }
  void Release(engine::Vec2 point) {
    engine::Input::Release(point);
    RunFrames(3);
  }

  // Members are built in the order of declaration, and AddButton uses canvas_ as the parent, so it
  // has to stay ahead of the two buttons.
  engine::Object& canvas_ = engine::Object::Create("Canvas");
  TButton_Extended& a_ = AddButton("A", 0);
  TButton_Extended& b_ = AddButton("B", 100);
  std::vector<std::string> heard;
};

TEST_F(TButton_ExtendedTest, OnlyAReleaseOverThePressedButtonClicks) {
  Press(kOnA);
  EXPECT_EQ(TButton_Extended::ClickedInstance, &a_);
  Release(kOnA);
  EXPECT_THAT(heard, ElementsAre("A click", "A up"));
  EXPECT_FALSE(TButton_Extended::ClickedInstance);

  heard.clear();
  Press(kOnA);
  MoveTo(kOnB);
  Release(kOnB);
  // Once on leaving A, and again when the press that began there ends.
  EXPECT_THAT(heard, ElementsAre("A up", "A up"));
  EXPECT_FALSE(TButton_Extended::ClickedInstance);
}

TEST_F(TButton_ExtendedTest, ComingBackBeforeTheReleaseClicksOnlyIfThePointerMayGoOut) {
  for (const bool canGoOut : {true, false}) {
    // Leaving A brings an "up" in both cases. If the pointer may not go out, that also gives up
    // the click for good, yet the release still brings its own "up".
    a_.CanGoOut = canGoOut;
    heard.clear();
    Press(kOnA);
    MoveTo(kOutside);
    MoveTo(kOnA);
    Release(kOnA);
    if (canGoOut) {
      EXPECT_THAT(heard, ElementsAre("A up", "A click", "A up"));
    } else {
      EXPECT_THAT(heard, ElementsAre("A up", "A up"));
    }
    EXPECT_FALSE(TButton_Extended::ClickedInstance);
  }
}

TEST_F(TButton_ExtendedTest, ACanceledClickStillLetsGo) {
  Press(kOnA);
  // Cancelling takes away the click alone; the release must still be reported so that the button
  // can return to its resting look.
  TButton_Extended::CancelClick();
  Release(kOnA);
  EXPECT_THAT(heard, ElementsAre("A up"));
}

TEST_F(TButton_ExtendedTest, AWhileHeldSecondButtonIsNoPressOfItsOwn) {
  Press(kOnA);
  // The handler is called directly because the one pointer is already held on A.
  b_.ButtonInstance()->OnPointerDown({});
  EXPECT_EQ(TButton_Extended::ClickedInstance, &a_);
}

TEST_F(TButton_ExtendedTest, LosingTheFocusOrTheSceneForgetsThePress) {
  Press(kOnA);
  TheEngine().SetFocused(false);
  EXPECT_FALSE(TButton_Extended::ClickedInstance);
  TheEngine().SetFocused(true);
  // The press was forgotten along with the focus, so this release brings neither a click nor an
  // "up".
  Release(kOnA);
  EXPECT_THAT(heard, IsEmpty());

  Press(kOnA);
  ASSERT_TRUE(TButton_Extended::ClickedInstance);
  // Keeping the canvas lets both buttons outlive the change of scene, so the cleared pointers show
  // that the press was forgotten and not merely that its button was destroyed.
  canvas_.KeepAcrossScenes();
  LoadObjects(R"({ "name": "Other" })");
  EXPECT_FALSE(TButton_Extended::ClickedInstance);
  EXPECT_FALSE(TButton_Extended::OverInstance);
}

TEST_F(TButton_ExtendedTest, ADisabledButtonForgetsItselfAndStopsListening) {
  Press(kOnA);
  a_.SetEnabled(false);
  EXPECT_FALSE(TButton_Extended::ClickedInstance);
  // The listener on the TButton must go as well, or a disabled button would still react to
  // presses.
  EXPECT_TRUE(a_.ButtonInstance()->OnPointerDown_Event_zero->Empty());
  Release(kOnA);
  // B working as usual shows that A left no press behind that would block it.
  Press(kOnB);
  Release(kOnB);
  EXPECT_THAT(heard, ElementsAre("B click", "B up"));
}

}  // namespace
}  // namespace game
