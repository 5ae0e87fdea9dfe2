/*
 * Decodes the splash clip from its first frame to its last, and hands damaged copies of its file
 * to the constructor of VideoClip. The first test compares the clip's stated figures with what the
 * decoder really yields into one reused bitmap. The second expects a DataError at construction,
 * before a decoder is asked for.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Bitmap.h"
#include "engine/video/VideoClip.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using VideoClipTest = support::EngineTest;

/// White to the eye: the codec leaves a trace of what was there.
bool IsWhite(const Bitmap& frame) {
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Rgba8 pixel = frame.At(x, y);
      // Each colour may fall 20 short of 255, but the alpha must be exact.
      if (pixel.r < 235 || pixel.g < 235 || pixel.b < 235 || pixel.a != 255) return false;
    }
  }
  return true;
}

// The splash covers the screen with white around the clip, so the clip must begin and end so.
TEST_F(VideoClipTest, TheShippedClipDecodesWholeAndEndsOnWhite) {
  const auto clip = Resources::Load<VideoClip>("splash1");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameCount(), 120);
  EXPECT_EQ(clip->Format().width, 540);
  EXPECT_EQ(clip->Format().height, 960);
  EXPECT_DOUBLE_EQ(clip->Length(), 5);
  EXPECT_FLOAT_EQ(clip->AspectRatio(), 540.0f / 960);

  const auto decoder = clip->Decode();
  Bitmap frame;
  int decoded = 0;
  bool somethingShown = false;
  while (decoder->Next(frame)) {
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    if (decoded == 0) {
      EXPECT_TRUE(IsWhite(frame));
    }
    // Frame 60 is halfway through; without this check a clip that is white throughout would pass.
    if (decoded == 60) somethingShown = !IsWhite(frame);
    ++decoded;
  }
  EXPECT_EQ(decoded, 120);
  EXPECT_TRUE(somethingShown);
  // Next has just returned false, and the bitmap must still hold the last frame that it gave.
  EXPECT_TRUE(IsWhite(frame));
  EXPECT_FALSE(decoder->Next(frame));
}

TEST_F(VideoClipTest, BrokenFilesAreRefusedWithTheirPlace) {
  const std::string real = Resources::ReadFile("videos/splash1.ogv").value();
  std::string damaged = real;
  // Flipping all the bits of the middle byte is sure to change it, while the length stays the
  // same.
  damaged[real.size() / 2] = static_cast<char>(~damaged[real.size() / 2]);
  const struct {
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"", "no Theora video"},
      {"just some text, not a video", "no Theora video"},
      {real.substr(0, 1000), "headers are cut short"},
      {damaged, "a part of the video is missing"},
  };
  for (const auto& [bytes, problem] : cases) {
    try {
      VideoClip clip(bytes, Place::In("videos/broken.ogv"));
      ADD_FAILURE() << problem;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("videos/broken.ogv"));
      EXPECT_THAT(error.what(), HasSubstr(problem));
    }
  }
}

}  // namespace
}  // namespace engine
