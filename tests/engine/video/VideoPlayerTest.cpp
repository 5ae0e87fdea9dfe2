/*
 * Plays a clip on the engine's clock and compares the frames shown, the position and the count of
 * finished signals with the time that has passed. The player shares its object with an image that
 * is off until Play() and off again after the end, and with a fitter that takes on the clip's
 * aspect ratio.
 */
#include "engine/graphics/RawImage.h"
#include "engine/layout/AspectFitter.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class VideoPlayerTest : public support::EngineTest {
 protected:
  VideoPlayerTest() {
    LoadObjects(R"({
      "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
      "children": [{
        "name": "Video", "anchor": "fill",
        "components": {
          "RawImage": { "enabled": false }, "AspectFitter": {}, "VideoPlayer": { "clip": "splash1" }
        }
      }]
    })");
    player_ = At("Canvas/Video").Get<VideoPlayer>();
    image_ = At("Canvas/Video").Get<RawImage>();
    player_->finished.Add(this, [this] { ++finished_; });
  }

  VideoPlayer* player_ = nullptr;
  RawImage* image_ = nullptr;
  int finished_ = 0;
};

TEST_F(VideoPlayerTest, ShowsEachFrameWhenItFallsDueAndEndsOnTime) {
  EXPECT_FALSE(image_->IsEnabled());
  player_->Play();
  EXPECT_TRUE(image_->IsEnabled());
  ASSERT_TRUE(image_->texture);
  EXPECT_EQ(image_->texture->Pixels().Width(), 540);
  EXPECT_FLOAT_EQ(At<AspectFitter>("Canvas/Video").aspectRatio, 540.0f / 960);
  EXPECT_EQ(player_->FramesShown(), 1);

  RunSeconds(1);
  // 120 frames in 5 seconds are 24 a second; the first shows at once, so after one second the 25th
  // is due.
  EXPECT_EQ(player_->FramesShown(), 25);
  // Stops one engine frame short of 5 seconds, when the last picture is up but the clip is not
  // over.
  RunSeconds(4 - kFrame);
  EXPECT_EQ(player_->FramesShown(), 120);
  EXPECT_TRUE(player_->IsPlaying());
  EXPECT_EQ(finished_, 0);

  RunFrames();
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_FALSE(image_->IsEnabled());
  RunSeconds(1);
  EXPECT_EQ(finished_, 1);
}

TEST_F(VideoPlayerTest, HoldsWhileTheGameIsPausedAndStopsWhenSwitchedOff) {
  player_->Play();
  RunSeconds(1);
  TheEngine().SetPaused(true);
  const double reached = player_->Position();
  RunSeconds(2);
  EXPECT_DOUBLE_EQ(player_->Position(), reached);
  TheEngine().SetPaused(false);
  RunSeconds(1);
  EXPECT_NEAR(player_->Position(), reached + 1, 1e-3);

  player_->Owner().SetActive(false);
  EXPECT_FALSE(player_->IsPlaying());
  player_->Owner().SetActive(true);
  // Six seconds outlast the whole clip, so a player that resumed by itself would have finished.
  RunSeconds(6);
  EXPECT_EQ(finished_, 0);
}

}  // namespace
}  // namespace engine
