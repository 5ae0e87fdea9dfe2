/*
 * Tests AudioSource, which keeps its own playing position and tells an AudioOutput what should be
 * heard. NotingOutput stands in for a device and writes each call down as text; creating one is
 * enough for the source to use it. The first test has no output at all, which shows that the
 * position does not depend on one.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/tasks/Time.h"
#include "support/EngineTest.h"
#include "support/Wav.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotingOutput final : public AudioOutput {
 public:
  void Start(Voice voice, std::shared_ptr<const AudioClip>, float position, Tone tone) override {
    notes_.push_back(
        fmt::format("start {} at {:.2f}: {} {}", voice, position, tone.level, tone.pitch));
  }
  void Adjust(Voice voice, Tone tone) override {
    notes_.push_back(fmt::format("adjust {}: {} {}", voice, tone.level, tone.pitch));
  }
  void Stop(Voice voice) override { notes_.push_back(fmt::format("stop {}", voice)); }

  std::vector<std::string> Take() { return std::exchange(notes_, {}); }

 private:
  std::vector<std::string> notes_;
};

class AudioSourceTest : public support::EngineTest {
 protected:
  // 100 samples at 100 Hz make a clip of exactly one second.
  std::shared_ptr<AudioClip> second_ =
      std::make_shared<AudioClip>(support::Wav(std::vector<std::int16_t>(100), 100), Place());
  AudioSource& source_ = Object::Create("Channel").Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsRealTimeByItsPitchWithNoOutput) {
  // Game time is stopped, yet the clip must advance.
  Time::SetScale(0);
  RunSeconds(1);
  source_.Play(second_);
  RunSeconds(0.5);
  EXPECT_NEAR(source_.Position(), 0.5, 1e-4);

  source_.pitch = 2;
  RunSeconds(0.2);
  // 0.2 s at pitch 2 adds 0.4 to the 0.5 already played.
  EXPECT_NEAR(source_.Position(), 0.9, 0.02);
  EXPECT_TRUE(source_.IsPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_EQ(source_.Position(), 0);
  EXPECT_EQ(source_.CurrentClip(), second_);

  // A pitch of zero, below zero or NaN is treated as a small positive one, so the one-second clip
  // still ends, after 9 to 11 seconds.
  for (const float pitch : {0.0f, -1.0f, NAN}) {
    source_.pitch = pitch;
    source_.Play(second_);
    RunSeconds(9);
    EXPECT_TRUE(source_.IsPlaying()) << pitch;
    RunSeconds(2);
    EXPECT_FALSE(source_.IsPlaying()) << pitch;
  }
}

TEST_F(AudioSourceTest, TheOutputFollowsChangesAndAnEndedClipRingsOut) {
  NotingOutput output;
  // The level reaches the output limited to 1.
  source_.level = 7;
  source_.Play(second_);
  RunFrames(3);
  source_.level = 0.5f;
  RunFrames(3);
  source_.Play(second_);
  RunSeconds(1.1);
  // The clip has already ended, so no "stop 2" follows; the output is left to finish the sound.
  source_.Stop();
  EXPECT_THAT(output.Take(), ElementsAre("start 1 at 0.00: 1 1", "adjust 1: 0.5 1", "stop 1",
                                         "start 2 at 0.00: 0.5 1"));
}

TEST_F(AudioSourceTest, IsUnheardWhileMutedOrPausedAndComesBackWhereItIs) {
  NotingOutput output;
  source_.level = 0;
  source_.Play(second_);
  // 29 silent frames and one audible frame make 0.5 s, so the voice starts at 0.50 and not from
  // the beginning.
  RunFrames(29);
  EXPECT_THAT(output.Take(), IsEmpty());
  source_.level = 1;
  RunFrames();
  // Pausing stops the voice at once, without waiting for a frame, but the source still counts as
  // playing.
  TheEngine().SetPaused(true);
  EXPECT_THAT(output.Take(), ElementsAre("start 1 at 0.50: 1 1", "stop 1"));
  EXPECT_TRUE(source_.IsPlaying());
  TheEngine().SetPaused(false);
  EXPECT_THAT(output.Take(), ElementsAre("start 2 at 0.50: 1 1"));
}

TEST_F(AudioSourceTest, StopsWithItsObjectAndWithoutAClip) {
  NotingOutput output;
  source_.Play(second_);
  source_.Play(nullptr);
  EXPECT_FALSE(source_.IsPlaying());
  source_.Play(second_);
  source_.Owner().SetActive(false);
  // Playing on an inactive object starts no voice.
  source_.Play(second_);
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_THAT(output.Take(),
              ElementsAre("start 1 at 0.00: 1 1", "stop 1", "start 2 at 0.00: 1 1", "stop 2"));
}

}  // namespace
}  // namespace engine
