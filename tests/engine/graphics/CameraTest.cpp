/*
 * Checks what cameras see, through a hidden camera whose picture a RawImage shows on the main
 * canvas. The tests change the hidden scene or the monitor, then compare pixels, draw lists or
 * pictures taken directly.
 */
#include "PictureTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"

namespace engine {
namespace {

class CameraTest : public PictureTest {
 protected:
  /// The hidden camera sees a red upper half; the monitor shows that small, in the middle.
  CameraTest() {
    LoadObjects(R"(
      {"name": "Hidden", "components": {"Camera": {"offscreen": true}, "Canvas": {"camera": "."}},
       "children": [{"name": "Sky", "anchor": "top", "size": [200, 100],
                     "components": {"Image": {"color": "#F00"}}}]},
      {"name": "Main", "components": {"Camera": {"main": true}}},
      {"name": "Canvas", "components": {"Canvas": {}},
       "children": [{"name": "Monitor", "size": 20,
                     "components": {"RawImage": {"camera": "#Hidden"}}}]})");
  }
};

TEST_F(CameraTest, ARawImageShowsAnOffscreenCameraWhichRedrawsOnlyOnChange) {
  // The 200 pixel picture shrinks to 20, so its red half covers 20 × 10.
  EXPECT_EQ(LitArea(), 20 * 10);
  EXPECT_EQ(PixelAt(0, 5), kRed);
  const DrawList before = Drawn();
  RunFrames();
  // Draw lists also differ when a texture was edited, so equal ones mean that the picture was not
  // redrawn.
  EXPECT_TRUE(Drawn() == before);

  At<Image>("Hidden/Sky").color = Color::From(kBlue);
  EXPECT_EQ(PixelAt(0, 5), kBlue);
  // This keeps the picture's upper half alone, so the sky now reaches below the monitor's middle.
  At<RawImage>("Canvas/Monitor").uv.max.y = 0.5f;
  EXPECT_EQ(PixelAt(0, -5), kBlue);
}

TEST_F(CameraTest, APictureSqueezesTheScreenAndKeepsColoursAtTransparentEdges) {
  At("Hidden/Sky").transform.size.y = 60;
  Bitmap expected(2, 4);
  std::fill_n(expected.Row(0), 2, kRed);
  // A row stands for 50 screen pixels. The sky ends 10 into this one, so alpha is 255 × 10 / 50 =
  // 51, while red stays full.
  std::fill_n(expected.Row(1), 2, Rgba8{255, 0, 0, 51});
  EXPECT_EQ(At<Camera>("Hidden").TakePicture(2, 4), expected);
}

TEST_F(CameraTest, TheMainCameraSeesCanvasesWithoutOneButNeverItsOwnPicture) {
  ASSERT_EQ(Camera::Main(), &At<Camera>("Main"));
  EXPECT_EQ(Camera::Main()->TakePicture(200, 200).At(100, 95), kRed);
  At<RawImage>("Canvas/Monitor").camera = Camera::Main();
  EXPECT_EQ(LitArea(), 0);
  At<Camera>("Main").SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
