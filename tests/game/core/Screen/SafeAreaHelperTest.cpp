/*
 * Checks that canvas content is fitted inside the part of the screen that no notch or bar covers,
 * and that panels fill the strips beyond it. The fixture fixes a screen and its unsafe edges;
 * tests load canvases, change the screen, run a frame and compare pixel rectangles. Resizes and
 * turns are told through static callbacks shared by the helpers, while the end of the first
 * fitting is told by the helper concerned.
 */
#include "core/Screen/SafeAreaHelper.h"
#include "game/GameTest.h"

namespace game {
namespace {

using engine::Screen;
using Edges = std::array<int, 4>;

class SafeAreaHelperTest : public GameTest {
 protected:
  SafeAreaHelperTest() {
    // This leaves a safe area from (10, 40) to (500 - 30, 1000 - 80) = (470, 920), counted from
    // the bottom left.
    Screen::SetSize(500, 1000);
    Screen::SetUnsafeEdges({.left = 10, .top = 80, .right = 30, .bottom = 40});
  }

  // Oldest names no transform, so its helper has to find the child called SafeArea. Framed names
  // its content and four panels, and has a scaler, so its units need not be pixels.
  void LoadCanvases() {
    LoadObjects(R"(
      {"name": "Oldest", "components": {"Canvas": {}, "SafeAreaHelper": {}},
       "children": [{"name": "SafeArea", "anchor": "fill"}]},
      {"name": "Framed",
       "components": {"Canvas": {}, "CanvasScaler": {}, "SafeAreaHelper": {
         "safeAreaTransform": "Inside", "TopSafeZoneRT": "Top", "BottomSafeZoneRT": "Bottom",
         "LeftSafeZoneRT": "Left", "RightSafeZoneRT": "Right"}},
       "children": [{"name": "Inside", "anchor": "fill"}, {"name": "Top", "anchor": "fill"},
                    {"name": "Bottom", "anchor": "fill"}, {"name": "Left", "anchor": "fill"},
                    {"name": "Right", "anchor": "fill"}]})");
  }

  /// Left, bottom, right and top.
  static Edges PixelsOf(std::string_view path) {
    // Going through world space to pixels lets scaled and unscaled canvases be compared with the
    // same numbers; the rounding below absorbs float error.
    const auto [min, max] = Screen::FromWorld().Bounds(At(path).transform.WorldBounds());
    using engine::RoundToInt;
    return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
  }
};

TEST_F(SafeAreaHelperTest, FitsTheContentAndThePanelsBeyondItsEdges) {
  LoadCanvases();
  EXPECT_EQ(PixelsOf("Oldest/SafeArea"), (Edges{10, 40, 470, 920}));
  EXPECT_EQ(PixelsOf("Framed/Inside"), (Edges{10, 40, 470, 920}));
  // The panels lie along the sides of the safe area and leave the corners free: Top starts at x =
  // 10, not at 0.
  EXPECT_EQ(PixelsOf("Framed/Top"), (Edges{10, 920, 470, 1000}));
  EXPECT_EQ(PixelsOf("Framed/Bottom"), (Edges{10, 0, 470, 40}));
  EXPECT_EQ(PixelsOf("Framed/Left"), (Edges{0, 40, 10, 920}));
  EXPECT_EQ(PixelsOf("Framed/Right"), (Edges{470, 40, 500, 920}));
}

TEST_F(SafeAreaHelperTest, TellsWhichEdgesAreCovered) {
  const auto covered = [] {
    return std::array{SafeAreaHelper::IsLeftSafeArea(), SafeAreaHelper::IsTopSafeArea(),
                      SafeAreaHelper::IsRightSafeArea(), SafeAreaHelper::IsBottomSafeArea()};
  };
  // One pixel is enough for an edge to count as covered. The answers need neither a helper in the
  // scene nor a frame in between.
  Screen::SetUnsafeEdges({.left = 1, .top = 1});
  EXPECT_EQ(covered(), (std::array{true, true, false, false}));
  Screen::SetUnsafeEdges({.top = 1, .right = 1});
  EXPECT_EQ(covered(), (std::array{false, true, true, false}));
  Screen::SetUnsafeEdges({.bottom = 1});
  EXPECT_EQ(covered(), (std::array{false, false, false, true}));
}

TEST_F(SafeAreaHelperTest, AResizeRefitsEveryCanvasInOneFrameEvenWithTheOldestHidden) {
  LoadCanvases();
  int resizes = 0;
  SafeAreaHelper::onResolutionChange.Add(this, [&] { ++resizes; });
  At("Oldest").SetActive(false);
  Screen::SetSize(700, 600);
  RunFrames();
  // The edges keep their size in pixels: 700 - 30 = 670 and 600 - 80 = 520.
  EXPECT_EQ(PixelsOf("Framed/Inside"), (Edges{10, 40, 670, 520}));
  EXPECT_TRUE(SafeAreaHelper::isLandscape);

  At("Oldest").SetActive(true);
  RunFrames();
  EXPECT_EQ(PixelsOf("Oldest/SafeArea"), (Edges{10, 40, 670, 520}));
  // Switching Oldest back on refits it without telling of a second resize.
  EXPECT_EQ(resizes, 1);
}

TEST_F(SafeAreaHelperTest, AWindowSmallerThanItsUnsafeEdgesIsUsedWhole) {
  LoadCanvases();
  LoadCanvases();  // The first scene's helpers are gone, and must not be refitted.
  Screen::SetSize(90, 100);
  RunFrames();
  // Top and bottom need 80 + 40 = 120 of the 100 pixels. The sides would fit into 90, yet they are
  // given up too.
  EXPECT_EQ(PixelsOf("Framed/Inside"), (Edges{0, 0, 90, 100}));
}

TEST_F(SafeAreaHelperTest, SaysOnceThatTheFirstFittingIsDone) {
  LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}},
                  "children": [{"name": "SafeArea", "anchor": "fill"}]})");
  auto& helper = At("Canvas").Add<SafeAreaHelper>();
  std::vector<Edges> seen;
  // Subscribing has to come before the first frame, which completes the fitting. Measuring inside
  // the listener proves that the content is already in place when the news comes; the later resize
  // must add no entry.
  helper.OnSafeAreaFinished.Add(this, [&] { seen.push_back(PixelsOf("Canvas/SafeArea")); });
  EXPECT_FALSE(helper.SafeAreaFinished);
  RunFrames();
  Screen::SetSize(600, 1000);
  RunFrames();
  EXPECT_TRUE(helper.SafeAreaFinished);
  EXPECT_THAT(seen, testing::ElementsAre(Edges{10, 40, 470, 920}));
}

TEST_F(SafeAreaHelperTest, ATurnOfThePhoneIsToldAsThatAndNotAsAResize) {
  struct Phone final : platform::Rotation {
    Pose ScreenPose() override { return pose; }
    bool AutoRotateIsOn() override { return true; }
    Pose pose = Pose::Portrait;
  };
  auto& phone = platform::Rotation::Replace<Phone>();
  LoadCanvases();
  std::string heard;
  SafeAreaHelper::onOrientationChange.Add(this, [&] { heard += "turn"; });
  SafeAreaHelper::onResolutionChange.Add(this, [&] { heard += "resize"; });
  // Pose and size both change before the next frame, so the helper meets them together and reports
  // the turn alone.
  phone.pose = Phone::Pose::LandscapeRight;
  Screen::SetSize(1000, 500);
  RunFrames(2);
  EXPECT_EQ(heard, "turn");
  EXPECT_TRUE(SafeAreaHelper::isLandscape);
}

}  // namespace
}  // namespace game
