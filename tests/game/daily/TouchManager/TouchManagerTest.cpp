#include <string>

#include "daily/TouchManager/TouchManager.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;

constexpr const char* NameOf(Swipe swipe) {
  constexpr const char* names[] = {"None",   "Up",      "Down",     "Left",     "Right",
                                   "UpLeft", "UpRight", "DownLeft", "DownRight"};
  return names[static_cast<int>(swipe)];
}

/// A phone screen of 420 dpi, where 3 cm are about 496 pixels, and a detector whose gestures are
/// written down as they come, each followed by the frame it came in.
class TouchManagerTest : public GameTest {
 protected:
  TouchManagerTest() {
    engine::Screen::SetSize(1080, 1920);
    touch = &engine::Object::Create("Touch").Add<TouchManager>();
    RunFrames();
    TouchManager::OnSwipeDetected.Add(this, [this](Swipe swipe, Vec2 velocity) {
      Note(std::string("swipe:") + NameOf(swipe));
      velocity_ = velocity;
    });
    TouchManager::OnDrag.Add(this, [this](Vec2 now, Vec2 from, DragType type) {
      const char* names[] = {"drag", "drag+", "drag-"};
      Note(names[static_cast<int>(type)]);
      dragFrom_ = from;
      dragAt_ = now;
    });
    TouchManager::OnHold.Add(this, [this](Vec2) { Note("hold"); });
    TouchManager::OnTouch.Add(this, [this](Vec2, SimpleTouchType type) {
      Note(type == SimpleTouchType::TouchBegin ? "begin" : "end");
    });
  }

  void Note(const std::string& what) { events_ += what + "@" + std::to_string(frame_) + " "; }

  /// Each of these is one frame.
  void Press(Vec2 at) {
    at_ = at;
    Input::Press(at);
    Step();
  }
  void MoveBy(Vec2 by, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      at_ = at_ + by;
      Input::MovePointer(at_);
      Step();
    }
  }
  void Rest(int frames = 1) {
    for (int i = 0; i < frames; ++i) Step();
  }
  void Release() {
    Input::Release(at_);
    Step();
  }
  void Cancel() {
    Input::CancelPress();
    Step();
  }
  void Step() {
    ++frame_;
    RunFrames();
  }

  /// The events since the last call; frames count from the press.
  std::string Events() {
    frame_ = -1;
    auto events = std::exchange(events_, "");
    if (!events.empty()) events.pop_back();
    return events;
  }

  TouchManager* touch = nullptr;
  int frame_ = -1;
  std::string events_;
  Vec2 at_;
  Vec2 velocity_;
  Vec2 dragFrom_;
  Vec2 dragAt_;
};

TEST_F(TouchManagerTest, ATapIsABeginAndAnEnd) {
  EXPECT_EQ(TouchManager::instance(), touch);
  EXPECT_NEAR(TouchManager::dpcm, 420 / 2.54, 0.01);
  Events();
  Press({500, 500});
  MoveBy({10, 0}, 3);
  Rest(2);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@6");
  EXPECT_FALSE(TouchManager::IsSwiping());
  EXPECT_EQ(TouchManager::swipeDirection, Swipe::None);
}

TEST_F(TouchManagerTest, AQuickLongMovementIsASwipeAtItsRelease) {
  for (const auto mode : {TouchManagerMode::SwipeNDrag, TouchManagerMode::OnlySwipe}) {
    touch->Mode = mode;
    Events();
    Press({100, 500});
    MoveBy({100, 0}, 6);
    Release();
    EXPECT_EQ(Events(), "begin@0 end@7 swipe:Right@7") << static_cast<int>(mode);
    // A fresh press starts anew.
    Press({100, 500});
    MoveBy({0, -100}, 6);
    Release();
    EXPECT_EQ(Events(), "begin@0 end@7 swipe:Down@7");
  }
}

TEST_F(TouchManagerTest, ALongMovementSeenAtItsTenthFrameIsNoSwipe) {
  // With the drag taken away, nothing at all.
  Events();
  Press({100, 500});
  MoveBy({60, 0}, 14);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@15");

  // Without, a drag from then on, while the direction found stays.
  touch->CancelDragAfterSwipe = false;
  Press({100, 500});
  MoveBy({60, 0}, 10);
  EXPECT_EQ(TouchManager::swipeDirection, Swipe::Right);
  MoveBy({60, 0}, 2);
  Release();
  EXPECT_EQ(Events(), "begin@0 drag+@10 drag@11 drag@12 end@13 drag-@13");

  // The same only-swipe movement is judged at no time.
  touch->Mode = TouchManagerMode::OnlySwipe;
  Press({100, 500});
  MoveBy({60, 0}, 12);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@13");
  Press({100, 500});
  MoveBy({5, 0}, 10);
  MoveBy({100, 0}, 10);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@21");
}

TEST_F(TouchManagerTest, AShortMovementAtItsTenthFrameIsADragFromThePressPoint) {
  Events();
  Press({100, 500});
  MoveBy({5, 5}, 11);
  EXPECT_EQ(dragFrom_, (Vec2{100, 500}));
  EXPECT_EQ(dragAt_, (Vec2{155, 555}));
  Rest();  // At rest, the drag goes on.
  MoveBy({5, 5});
  Release();
  EXPECT_EQ(Events(), "begin@0 drag+@10 drag@11 drag@12 drag@13 end@14 drag-@14");

  // Canceled, it ends without a touch end.
  Press({100, 500});
  MoveBy({5, 5}, 10);
  Cancel();
  EXPECT_EQ(Events(), "begin@0 drag+@10 drag-@11");
  EXPECT_EQ(dragAt_, (Vec2{150, 550}));

  // Only dragging, it begins with the first moved frame, and no swipe is found.
  touch->Mode = TouchManagerMode::OnlyDrag;
  Press({100, 500});
  MoveBy({200, 0}, 3);
  Release();
  EXPECT_EQ(Events(), "begin@0 drag+@1 drag@2 drag@3 end@4 drag-@4");
}

TEST_F(TouchManagerTest, AContinuousCheckTellsOfASwipeAsItReachesItsLength) {
  touch->Mode = TouchManagerMode::OnlySwipe;
  touch->ContinuousSwipeCheck = true;
  Events();
  Press({100, 500});
  MoveBy({40, 0}, 15);  // 480 pixels, then 520.
  MoveBy({40, 0}, 5);
  Release();
  EXPECT_EQ(Events(), "begin@0 swipe:Right@13 end@21");

  // Reached before the tenth frame, it is told there.
  Press({100, 500});
  MoveBy({0, 100}, 12);
  Release();
  EXPECT_EQ(Events(), "begin@0 swipe:Up@10 end@13");
}

TEST_F(TouchManagerTest, AFingerAtRestBecomesAHold) {
  touch->minHoldTime = 0.99f;  // Just under 60 frames, clear of rounding.
  Events();
  Press({300, 300});
  Rest(60);
  Rest(3);
  Release();
  EXPECT_EQ(Events(), "begin@0 hold@60 end@64");

  // Until it rests again, each frame is a hold, and it becomes nothing else.
  Press({300, 300});
  Rest(60);
  MoveBy({200, 0}, 2);
  Release();
  EXPECT_EQ(Events(), "begin@0 hold@60 hold@61 hold@62 end@63 hold@63");

  // Moved at all before the time, never.
  Press({300, 300});
  MoveBy({1, 0});
  Rest(100);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@102");
}

TEST_F(TouchManagerTest, DirectionsDependOnTheSetOfThem) {
  struct Case {
    TouchDirectionsForSwipe set;
    Vec2 movement;
    Swipe expected;
  };
  using enum TouchDirectionsForSwipe;
  const Case cases[] = {
      {eightDirections, {940, 342}, Swipe::Right},  // 20 degrees
      {eightDirections, {1, 1}, Swipe::UpRight},
      {eightDirections, {-1, 1}, Swipe::UpLeft},
      {eightDirections, {-500, -866}, Swipe::DownLeft},
      {eightDirections, {342, -940}, Swipe::Down},
      {eightDirections, {1, -1}, Swipe::DownRight},
      {fourDirections, {1, 1}, Swipe::Up},
      {fourDirections, {875, 485}, Swipe::Right},  // 29 degrees
      {fourDirections, {-1, 0}, Swipe::Left},
      {fourDirections, {643, -766}, Swipe::Down},
      {horizontalDirections, {0, 1}, Swipe::None},
      {horizontalDirections, {-17, 98}, Swipe::Left},
      {verticalDirections, {0, 1}, Swipe::Up},
      {verticalDirections, {985, -174}, Swipe::Down},
      {verticalDirections, {1, 0}, Swipe::None},
  };
  for (const auto& c : cases) {
    touch->touchDirectionsForSwipe = c.set;
    EXPECT_EQ(TouchManager::GetSwipeDirByTouch(c.movement * 600), c.expected)
        << static_cast<int>(c.set) << " " << c.movement.x << "," << c.movement.y;
  }
  EXPECT_EQ(TouchManager::GetSwipeDirByTouch({}), Swipe::None);

  // A swipe without a direction of the set is still told.
  touch->touchDirectionsForSwipe = horizontalDirections;
  Events();
  Press({300, 300});
  MoveBy({0, 150}, 4);
  Release();
  EXPECT_EQ(Events(), "begin@0 end@5 swipe:None@5");
}

TEST_F(TouchManagerTest, TheVelocityIsTheDisplacementTimesTheDuration) {
  touch->minSwipeLength = 1;
  Press({100, 500});
  MoveBy({50, 0}, 6);
  Rest(5);
  Release();  // Twelve frames after the press: 0.2 s.
  EXPECT_NEAR(velocity_.x, 60, 0.01);
  EXPECT_NEAR(velocity_.y, 0, 0.01);
}

TEST_F(TouchManagerTest, NothingIsFollowedWithoutListenersOrByASecondDetector) {
  auto& second = engine::Object::Create("Second").Add<TouchManager>();
  RunFrames();
  EXPECT_EQ(TouchManager::instance(), touch);
  EXPECT_EQ(engine::World::FindAll<TouchManager>().size(), 1u);
  (void)second;
  TouchManager::firstPressPos = {};

  TouchManager::OnSwipeDetected.RemoveAll(this);
  TouchManager::OnDrag.RemoveAll(this);
  TouchManager::OnHold.RemoveAll(this);
  TouchManager::OnTouch.RemoveAll(this);
  EXPECT_FALSE(TouchManager::CheckAnyNonNull());
  Press({100, 500});
  EXPECT_EQ(TouchManager::firstPressPos, Vec2());
  Release();
  // Asking about a swipe steps the detection itself.
  Press({100, 500});
  EXPECT_FALSE(TouchManager::IsSwipingLeft());
  EXPECT_EQ(TouchManager::firstPressPos, (Vec2{100, 500}));
}

}  // namespace
}  // namespace game
