/*
 * Checks three components that adapt canvases to the shape of the window. Scenes are given as
 * JSON; a test then resizes the screen and runs a frame, so that the components can respond,
 * before it reads widths, scale factors or modes back. The expected numbers rest on a reference
 * screen of 1080 by 1920.
 */
#include "core/Screen/CanvasFitters.h"
#include "game/GameTest.h"

namespace game {
namespace {

using engine::CanvasScaler;
using engine::Screen;
using CanvasFittersTest = GameTest;

TEST_F(CanvasFittersTest, TheCheckerNarrowsWhatIsTooWideAndFollowsTheWindow) {
  LoadObjects(R"({"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
    {"name": "Square", "size": 1000, "components": {"CanvasChecker": {}}},
    {"name": "Slim", "size": [500, 1000], "components": {"CanvasChecker": {}}},
    {"name": "Band", "anchor": "fill", "margin": [0, 160, 0, 160],
     "components": {"CanvasChecker": {}}}]})");
  const auto widths = [] {
    return std::vector{At("Canvas/Square").transform.Width(), At("Canvas/Slim").transform.Width(),
                       At("Canvas/Band").transform.Width()};
  };
  // The checker limits the width to the height times the screen's aspect: at 9:16 the square gets
  // 1000 * 0.5625 = 562.5. The band's margins leave it 1920 - 320 = 1600 high, hence 900, and 1200
  // at 3:4. Slim's 500 is within the limit both times.
  EXPECT_EQ(widths(), (std::vector<float>{562.5, 500, 900}));
  Screen::SetSize(720, 960);
  RunFrames();
  EXPECT_EQ(widths(), (std::vector<float>{750, 500, 1200}));

  // 300 is below the limit of 750, so switching the object back on must not widen it.
  At("Canvas/Square").SetActive(false);
  At("Canvas/Square").transform.size.x = 300;
  At("Canvas/Square").SetActive(true);
  EXPECT_EQ(widths()[0], 300);
}

TEST_F(CanvasFittersTest, TheRescalerMatchesOneSideOfTheReferenceScreen) {
  LoadObjects(R"(
    {"name": "ByWidth", "components": {"CanvasScaler": {"mode": "constant"}, "CanvasRescaler": {}}},
    {"name": "ByHeight", "components": {"CanvasScaler": {"mode": "constant"},
                                        "CanvasRescaler": {"isVertical": true}}},
    {"name": "Scaled", "components": {"CanvasScaler": {}, "CanvasRescaler": {}}})");
  // The reference turns with the screen, so for a wide one it is 1920 by 1080. A square screen
  // measures either side against 1920.
  const std::tuple<int, int, float, float> cases[] = {
      {720, 1600, 720 / 1080.f, 1600 / 1920.f},
      {1600, 720, 1600 / 1920.f, 720 / 1080.f},
      {900, 900, 900 / 1920.f, 900 / 1920.f},
  };
  for (const auto& [width, height, byWidth, byHeight] : cases) {
    Screen::SetSize(width, height);
    RunFrames();
    EXPECT_FLOAT_EQ(At<CanvasScaler>("ByWidth").scaleFactor, byWidth);
    EXPECT_FLOAT_EQ(At<CanvasScaler>("ByHeight").scaleFactor, byHeight);
    EXPECT_EQ(At<CanvasScaler>("Scaled").scaleFactor, 1);
  }
}

TEST_F(CanvasFittersTest, ACanvasExpandsOnlyOnAScreenWiderThanItsReference) {
  LoadObjects(R"(
    {"name": "Canvas", "components": {"CanvasScaler": {}, "CanvasScalerShrinkExpand": {
      "OnIsExpand": {"target": "Wide", "action": "SetActive", "with": true},
      "OnIsShrink": {"target": "Wide", "action": "SetActive", "with": false}}},
     "children": [{"name": "Wide"}]},
    {"name": "NoScaler", "components": {"CanvasScalerShrinkExpand": {}}})");
  using enum CanvasScaler::Mode;
  // 540 / 960 equals the reference's own ratio and still shrinks; 1536 / 2048 = 0.75 is wider and
  // expands.
  const std::tuple<int, int, CanvasScaler::Mode> cases[] = {
      {540, 960, Shrink}, {1536, 2048, Expand}, {1080, 2340, Shrink}};
  for (const auto& [width, height, mode] : cases) {
    Screen::SetSize(width, height);
    RunFrames();
    EXPECT_EQ(At<CanvasScaler>("Canvas").mode, mode) << width;
    EXPECT_EQ(CanvasScalerShrinkExpand::lastMatchMode, mode) << width;
    EXPECT_EQ(At("Canvas/Wide").IsActive(), mode == Expand) << width;
  }
}

}  // namespace
}  // namespace game
