/*
 * Sends pointer input at a small tree of pads and checks which handlers hear of it and in what
 * order. The fixture puts pads A and B on a panel under a canvas, and the handlers append
 * "object.event" to the shared `heard`. Helpers such as `Tap` and `Swipe` queue input, run frames
 * and return the collected text, emptying it for the next step. Later tests check the buttons a
 * tap can reach, as rectangles in pixels, and the placing of a single tree.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Placing.h"
#include "engine/input/Button.h"
#include "engine/input/PointerTargets.h"
#include "engine/tasks/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Shared by all listeners, so that the order of events between objects shows. `Heard` empties it;
// text left unread would run into the next expectation.
std::string heard;

// Draws nothing; it gives an object an area that can catch the pointer.
class Pad : public Graphic {
  void BuildMesh(Mesh&, const PlacedGraphic&) override {}
};

class Listener : public Component {
 public:
  std::function<void()> reaction;

 protected:
  void Note(const char* what) {
    heard += (heard.empty() ? "" : " ") + Owner().name + "." + what;
    // Runs after the note is taken, so an event is on record even if the reaction throws.
    if (reaction) reaction();
  }
};

class Key : public Listener, public PressHandler, public HoverHandler {
 public:
  bool isButton = true;

 private:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  bool IsButton() const override { return isButton; }
};

class Slide : public Listener, public DragHandler, public WheelHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnWheel(const PointerEvent&) override { Note("wheel"); }
};

/// Two keys side by side on a panel, at a unit to a pixel.
class PointerTest : public support::EngineTest {
 protected:
  static constexpr Vec2 kOnA{50, 50};
  static constexpr Vec2 kOnB{150, 50};

  PointerTest() {
    canvas_.Add<Canvas>();
    a_.Add<Key>();
    b_.Add<Key>();
  }

  static Object& AddPad(std::string name, Object& parent, const Rect& rect) {
    Object& object = Object::Create(std::move(name), &parent);
    // With both anchors at zero, `rect` is measured from the parent's bottom left corner.
    object.transform.anchorMin = object.transform.anchorMax = {};
    object.transform.SetOffsets(rect.min, rect.max);
    object.Add<Pad>().catchesPointer = true;
    return object;
  }

  /// What the handlers hear in the next few frames.
  std::string Heard() {
    RunFrames(5);
    return std::exchange(heard, {});
  }
  std::string Swipe(Vec2 from, Vec2 to) {
    Input::Press(from);
    Input::Release(to);
    // Leaving the window brings the final "exit", so the next swipe starts with a fresh "enter".
    Input::LeaveWindow();
    return Heard();
  }
  std::string Tap(Vec2 point) { return Swipe(point, point); }

  static std::map<std::string, Rect> Reachable() {
    std::map<std::string, Rect> rects;
    for (const auto& button : ReachableButtons()) {
      // Whole pixels, as the way through the world's units is not exact.
      const auto round = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
      const Rect rect{round(button.rect.min), round(button.rect.max)};
      // `emplace` reports false for a name already in the map, so a button listed twice fails
      // here.
      EXPECT_TRUE(rects.emplace(button.object->name, rect).second);
    }
    return rects;
  }

  // Members are initialised in this order and each pad needs its parent, so the canvas must come
  // before the panel, and the panel before A and B.
  Object& canvas_ = Object::Create("Canvas");
  Object& panel_ = AddPad("Panel", canvas_, {{0, 0}, {200, 200}});
  Object& a_ = AddPad("A", panel_, {{0, 0}, {100, 100}});
  Object& b_ = AddPad("B", panel_, {{100, 0}, {200, 100}});
};

constexpr const char* kTapOnA = "A.enter A.down A.up A.click A.exit";

TEST_F(PointerTest, AClickNeedsItsReleaseOverThePressedObject) {
  // Clicks have to work while game time stands still.
  Time::SetScale(0);
  // The icon has no handler, so a press on it goes up to A. The release at (50, 50) is over A as
  // well, which makes it a click although the pointer moved.
  AddPad("Icon", a_, {{0, 0}, {20, 20}});
  EXPECT_EQ(Swipe({10, 10}, kOnA), kTapOnA);
  // A still gets its "up" after the pointer has left it, but no "click".
  EXPECT_EQ(Swipe(kOnA, kOnB), "A.enter A.down A.exit B.enter A.up B.exit");

  Input::Press(kOnA);
  TheEngine().SetFocused(false);
  EXPECT_EQ(Heard(), "A.enter A.down A.exit A.up");
}

TEST_F(PointerTest, OnlyAShownCatcherStopsThePointer) {
  Object& holder = Object::Create("Holder", &canvas_);
  holder.transform.anchorMin = holder.transform.anchorMax = {};
  Object& cover = AddPad("Cover", holder, {{0, 0}, {100, 100}});
  EXPECT_EQ(Tap(kOnA), "");

  // Turned by 45 degrees, the cover no longer reaches (5, 5), though its unturned rectangle would.
  cover.transform.rotation = 45;
  EXPECT_EQ(Tap({5, 5}), kTapOnA);
  cover.transform.scale = {};
  EXPECT_EQ(Tap(kOnA), kTapOnA);
  cover.transform.scale = {1, 1};

  cover.Get<Pad>()->catchesPointer = false;
  EXPECT_EQ(Tap(kOnA), kTapOnA);
  cover.Get<Pad>()->catchesPointer = true;

  holder.Add<CanvasGroup>().blocksPointer = false;
  EXPECT_EQ(Tap(kOnA), kTapOnA);
  holder.Get<CanvasGroup>()->blocksPointer = true;

  // The holder has no size of its own, so its clip leaves nothing of the cover to hit.
  holder.Add<Clip>();
  EXPECT_EQ(Tap(kOnA), kTapOnA);
}

TEST_F(PointerTest, EventsPassDisabledHandlersButStopAtOnesThatAreNotInteractable) {
  panel_.Add<Key>();
  // A's only handler is disabled, so the panel's key above it gets the whole tap. B's key below is
  // enabled but not interactable: it ends the search, and the panel hears nothing.
  a_.Get<Key>()->SetEnabled(false);
  EXPECT_EQ(Tap(kOnA), "Panel.enter Panel.down Panel.up Panel.click Panel.exit");
  b_.Add<CanvasGroup>().interactable = false;
  EXPECT_EQ(Tap(kOnB), "");
}

TEST_F(PointerTest, ADragTakesThePressOverBeyondAThresholdThatGrowsWithTheScreen) {
  panel_.Add<Slide>();
  const Vec2 aside = kOnA + Vec2{20, 0};
  // A has no drag handler, so the panel's takes over: A loses the press with "exit" and "up" and
  // gets no click.
  EXPECT_EQ(Swipe(kOnA, aside), "A.enter A.down A.exit A.up Panel.begin Panel.drag Panel.end");

  Screen::SetSize(1080, 1920);
  RunFrames();
  // The same 20 pixels now stay within the threshold, so this is a click again.
  EXPECT_EQ(Swipe(kOnA, aside), kTapOnA);

  a_.Add<Slide>();
  // A is now both pressed and dragged, so it keeps the press until the release. The 40 pixels are
  // beyond the threshold, so no click follows.
  EXPECT_EQ(Swipe(kOnA, {90, 50}), "A.enter A.down A.begin A.drag A.up A.end A.exit");

  Input::MovePointer(kOnB);
  Input::TurnWheel({0, 1});
  EXPECT_EQ(Heard(), "B.enter Panel.wheel");
}

TEST_F(PointerTest, AHeldPointerEntersWhatAppearsUnderIt) {
  Input::Press(kOnA);
  Heard();
  // B is a later sibling and so lies in front of A. The pointer itself does not move; the check
  // must be made again every frame.
  b_.transform.position = a_.transform.position;
  EXPECT_EQ(Heard(), "A.exit B.enter");
}

TEST_F(PointerTest, HandlersMayThrowOrDestroyTheirObject) {
  a_.Get<Key>()->reaction = [] { throw std::runtime_error("jammed"); };
  EXPECT_EQ(Tap(kOnA), kTapOnA);
  // One log entry for each of the five events: a throwing handler does not cut the sequence short.
  EXPECT_THAT(TakeLog(), testing::AllOf(testing::SizeIs(5),
                                        testing::Each(testing::HasSubstr("A failed: jammed"))));

  // The object lives on to the end of the frame, so "down" still arrives after "enter" has
  // destroyed it, and nothing does after that.
  b_.Get<Key>()->reaction = [&] { b_.Destroy(); };
  EXPECT_EQ(Tap(kOnB), "B.enter B.down");
}

TEST_F(PointerTest, AButtonClicksOnlyWhileInteractableAndForThePrimaryButton) {
  int clicks = 0;
  Button& button = a_.Add<Button>();
  button.onClick.Add(this, [&] { ++clicks; });
  Tap(kOnA);
  EXPECT_EQ(clicks, 1);

  Input::Press(kOnA, PointerButton::Secondary);
  Input::Release(kOnA, PointerButton::Secondary);
  // Runs the frames that handle the secondary press; the text it returns does not matter here.
  Heard();
  button.interactable = false;
  Tap(kOnA);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ReachableButtonsAreCutToWhereATapLands) {
  using Rects = std::map<std::string, Rect>;
  // The icon covers part of A, but a tap on it still goes to A, so A's rectangle stays whole.
  AddPad("Icon", a_, {{40, 40}, {60, 60}});
  EXPECT_EQ(Reachable(), (Rects{{"A", {{0, 0}, {100, 100}}}, {"B", {{100, 0}, {200, 100}}}}));

  // The cover leaves A a strip 100 by 10 along the bottom and a piece 30 by 90 above it at the
  // left; the latter is reported. B keeps just its bottom strip.
  AddPad("Cover", canvas_, {{30, 10}, {200, 100}});
  EXPECT_EQ(Reachable(), (Rects{{"A", {{0, 10}, {30, 100}}}, {"B", {{100, 0}, {200, 10}}}}));

  // With the panel clipped at x 20, B is out of sight. What is left of A no longer meets the
  // cover, which starts at x 30, so it has its full height again.
  panel_.transform.SetOffsets({0, 0}, {20, 200});
  panel_.Add<Clip>();
  EXPECT_EQ(Reachable(), (Rects{{"A", {{0, 0}, {20, 100}}}}));

  a_.Get<Key>()->isButton = false;
  a_.Add<Button>().interactable = false;
  EXPECT_EQ(Reachable(), Rects());
}

TEST_F(PointerTest, OneTreeAloneIsPlacedAndReachedAsIfTheRestWereNotThere) {
  // A screen in front of the panel, as another app's would be.
  Object& front = Object::Create("Front");
  front.Add<Canvas>().sortingOrder = 1;
  AddPad("Close", front, {{0, 0}, {100, 100}}).Add<Key>();

  const std::vector<PlacedGraphic> alone = PlaceGraphics(front);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].graphic->Owner().name, "Close");
  const std::vector<ReachableButton> buttons = ReachableButtons(alone);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].object->name, "Close");
  // In the whole world, it hides A.
  EXPECT_EQ(Reachable().count("A"), 0u);

  // A sits inside another tree, which is refused with an exception, while an inactive tree merely
  // gives an empty list.
  EXPECT_THROW(PlaceGraphics(a_), std::invalid_argument);
  front.SetActive(false);
  EXPECT_TRUE(PlaceGraphics(front).empty());
}

}  // namespace
}  // namespace engine
