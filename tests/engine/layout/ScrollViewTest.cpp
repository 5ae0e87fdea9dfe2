/*
 * Drives a scroll view with a simulated finger, the wheel and direct calls, and checks where its
 * content ends up. The fixture loads a canvas with a view, its content and a scroll bar. `Press`,
 * `Slide` and `Release` share the finger's position and run frames as they go, so they must be
 * called in that order. The content's y is 0 at the top and 2000 at the bottom, which is 2400 less
 * the view's 400.
 */
#include "engine/graphics/Screen.h"
#include "engine/layout/ScrollView.h"
#include "engine/scenes/Template.h"
#include "engine/tasks/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A view 400 high over content 2400 high, at the top and at two units to a pixel.
class ScrollViewTest : public support::EngineTest {
 protected:
  ScrollViewTest() {
    LoadObjects(
        R"({"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
      {"name": "View", "size": 400,
       "components": {"Image": {"catchesPointer": true}, "Clip": {},
                      "ScrollView": {"content": "Content", "verticalBar": "Bar"}},
       "children": [
         {"name": "Content", "anchor": "top-left", "size": [1000, 2400]},
         {"name": "Bar", "anchor": "right-edge", "components": {"ScrollBar": {"thumb": "Thumb"}},
          "children": [{"name": "Thumb"}]}]}]})");
    // Scrolling has to go on while game time stands still.
    Time::SetScale(0);
  }

  static ScrollView& View() { return At<ScrollView>("Canvas/View"); }
  static Transform& Content() { return View().content->transform; }

  void Press() {
    // The middle of the screen is over the view at any screen size, and `Slide` goes on from
    // there.
    Input::Press(finger_ = Screen::Size() / 2);
    RunFrames();
  }
  void Slide(Vec2 pixelsPerFrame, int frames) {
    for (int i = 0; i < frames; ++i) {
      Input::MovePointer(finger_ += pixelsPerFrame);
      RunFrames();
    }
  }
  void Release() {
    Input::Release(finger_);
    RunFrames();
  }

 private:
  Vec2 finger_;
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAndStaysWhereARestingOneLeavesIt) {
  Press();
  Slide({20, 20}, 5);
  // A finger at rest must wear off the speed of the slide, or the release would start a fling.
  Slide({}, 30);
  Release();
  RunSeconds(1);
  // 5 frames of 20 pixels at two units each; the sideways part is dropped.
  EXPECT_NEAR(Content().position.y, 200, 0.01);
  EXPECT_EQ(Content().position.x, 0);
}

TEST_F(ScrollViewTest, AFlingCoastsToRestUnlessItIsCaught) {
  int changes = 0;
  View().changed.Add(this, [&](Vec2) { ++changes; });
  Press();
  Slide({0, 20}, 10);
  // 20 pixels are 40 units a frame, at 60 frames a second.
  EXPECT_NEAR(View().velocity.y, 2400, 100);
  Release();
  RunSeconds(3);
  EXPECT_GT(Content().position.y, 1000);
  EXPECT_GT(std::exchange(changes, 0), 60);
  // Once at rest, the view must stop reporting changes.
  RunFrames(5);
  EXPECT_EQ(changes, 0);

  // The press has to stop the content before it moves at all, so not even one change is heard.
  View().velocity.y = -1000;
  Press();
  RunFrames(5);
  EXPECT_EQ(changes, 0);
}

TEST_F(ScrollViewTest, AnElasticEndResistsAndSpringsBackExactly) {
  Press();
  Slide({0, -20}, 10);
  // The finger goes 400 units past the end, but the content follows for only a fraction of that.
  EXPECT_LT(Content().position.y, -50);
  EXPECT_GT(Content().position.y, -120);
  // Taking the finger back the same way must end at 0, so the resistance has to depend on the
  // whole distance past the end, not build up frame by frame.
  Slide({0, 20}, 10);
  EXPECT_NEAR(Content().position.y, 0, 0.01);
  Slide({0, -20}, 10);
  Release();
  RunSeconds(1);
  EXPECT_EQ(Content().position.y, 0);

  // The spring must settle exactly at any frame length. Frames of zero length move nothing but
  // must not spoil the state, so normal ones follow to let it finish.
  for (const double frame : {kFrame, 0.0, Engine::kLongestFrame}) {
    View().velocity.y = 20000;
    for (int i = 0; i < 90; ++i) TheEngine().RunFrame(frame);
    RunFrames(frame == 0 ? 90 : 0);
    EXPECT_EQ(Content().position.y, 2000) << frame;
    EXPECT_EQ(View().velocity, Vec2()) << frame;
  }
}

TEST_F(ScrollViewTest, AClampedViewNeverPassesItsEnds) {
  View().elastic = false;
  Press();
  Slide({0, -20}, 3);
  EXPECT_EQ(Content().position.y, 0);
  Release();

  // A single frame at this speed would go far beyond the end; the content stops there and loses
  // its speed.
  View().velocity.y = 1e6;
  RunFrames();
  EXPECT_EQ(Content().position.y, 2000);
  EXPECT_EQ(View().velocity.y, 0);
}

TEST_F(ScrollViewTest, ContentThatComesToFitLinesUpByItsPivotAndStaysPut) {
  // Starts at the bottom, so the content has to come back from 2000 once it is shorter than the
  // view.
  View().SetNormalizedPosition(Axis::Y, 0);
  Content().size.y = 100;
  Press();
  Slide({0, 20}, 3);
  EXPECT_EQ(Content().position.y, 0);
  EXPECT_EQ(View().NormalizedPosition(Axis::Y), 0);
}

TEST_F(ScrollViewTest, TheNormalisedPositionCountsFromTheBottomLeftAndMovesTheBar) {
  EXPECT_EQ(View().NormalizedPosition(Axis::X), 0);
  EXPECT_EQ(View().NormalizedPosition(Axis::Y), 1);
  // Setting a position must also end a coast, or the next frame would move the content on from
  // 1500.
  View().velocity.y = 500;
  // 7 is cut to 1, the right end: 400 - 1000 = -600. For y, 0.25 from the bottom is 0.75 of 2000
  // from the top.
  View().SetNormalizedPosition(Axis::X, 7);
  View().SetNormalizedPosition(Axis::Y, 0.25f);
  RunFrames();
  EXPECT_EQ(Content().position, (Vec2{-600, 1500}));

  const Transform& thumb = At("Canvas/View/Bar/Thumb").transform;
  // Of the content, 2400 - 1500 - 400 = 500 lies below the view, and the view shows the next 400.
  EXPECT_FLOAT_EQ(thumb.anchorMin.y, 500.0f / 2400);
  EXPECT_FLOAT_EQ(thumb.anchorMax.y, 900.0f / 2400);

  // Content that all fits has nothing more to show.
  EXPECT_TRUE(At("Canvas/View/Bar/Thumb").IsActive());
  Content().size.y = 400;
  RunFrames();
  EXPECT_FALSE(At("Canvas/View/Bar/Thumb").IsActive());
  Content().size.y = 401;
  RunFrames();
  EXPECT_TRUE(At("Canvas/View/Bar/Thumb").IsActive());
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsAndServesASidewaysView) {
  const auto turn = [&](float notches) {
    Input::MovePointer(Screen::Size() / 2);
    Input::TurnWheel({0, notches});
    RunFrames();
    return Content().position;
  };
  // A notch is 120 units. Five notches back would go past the top, but the wheel stops at the end
  // without stretching.
  EXPECT_EQ(turn(-2), (Vec2{0, 240}));
  EXPECT_EQ(turn(5), Vec2());
  std::swap(View().horizontal, View().vertical);
  EXPECT_EQ(turn(-1), (Vec2{-120, 0}));
}

TEST_F(ScrollViewTest, ContentMustLieBelowTheViewButMayGoAway) {
  Press();
  // The view's handle to the content empties in the middle of a drag; the rest of the slide must
  // pass without an error.
  View().content->Destroy();
  Slide({0, 20}, 3);
  EXPECT_THAT(TakeLog(), testing::IsEmpty());

  WriteAsset("templates/Bad.json",
             R"({"name": "View", "components": {"ScrollView": {"content": "."}}})");
  EXPECT_FALSE(Resources::Load<Template>("Bad"));
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("below this one")));
}

}  // namespace
}  // namespace engine
