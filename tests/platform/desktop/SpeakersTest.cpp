#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/base/Maths.h"
#include "platform/desktop/Speakers.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/Wav.h"

namespace platform {
namespace {

using namespace engine;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 44100;

/// A tone of 441 Hz after a silence.
std::shared_ptr<AudioClip> Beep(double silence, double length, int channels) {
  Samples samples(static_cast<std::size_t>(RoundToInt(silence * kRate)) * channels);
  for (int i = 0; i < length * kRate; ++i) {
    samples.insert(samples.end(), channels,
                   static_cast<std::int16_t>(
                       RoundToInt(16000 * std::sin(Radians(static_cast<float>(i % 100) * 3.6f)))));
  }
  return std::make_shared<AudioClip>(support::Wav(samples, kRate, channels), Place());
}

struct Heard {
  double peak = 0;
  double hertz = 0;
};

Heard Measure(std::span<const std::int16_t> samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return {1.0 * std::ranges::max(samples),
          1.0 * rises * kRate / static_cast<double>(samples.size())};
}

/// Has the sound library write what it would play into a file, as time passes.
class SpeakersTest : public support::EngineTest {
 protected:
  static constexpr std::size_t kTenth = kRate / 10;

  void Connect(const char* driver) {
    const auto settings =
        folder_.Write("settings.ini",
                      "channels=mono\nsample-type=int16\nfrequency=44100\ndither=false\n"
                      "[alsa]\ndevice=absent\n[wave]\nfile=" +
                          recording_.string() + "\n");
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", driver, 1);
    speakers_.emplace();
  }

  /// The library writes over its own header when it wakes, so only the end of this is of use.
  Samples Recorded() const {
    const std::string bytes = ReadWholeFile(recording_).value_or("");
    Samples samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  /// Waits for a tenth of a second at that pitch. Answers its peak, or 0 if none comes.
  double PeakOnceHeardAt(double hertz) {
    double peak = 0;
    const bool came = support::Eventually(
        [&] {
          const Samples samples = Recorded();
          if (samples.size() < 2 * kTenth) return false;
          const Heard heard = Measure(std::span(samples).last(kTenth));
          if (std::abs(heard.hertz - hertz) < 11) peak = heard.peak;
          return peak > 0;
        },
        fmt::format("a tone of {} Hz is heard", hertz));
    EXPECT_TRUE(came);
    // While the device sounds, the library mixes for it on a thread of its own.
    if (came) awakeThreads_ = support::ThreadCount();
    return peak;
  }

  /// Once the device sleeps, the library's mixing thread has ended, and nothing more is written.
  testing::AssertionResult FallsAsleep() const {
    return support::Eventually([this] { return support::ThreadCount() < awakeThreads_; },
                               "the device falls asleep");
  }

  support::TempFolder folder_;
  std::filesystem::path recording_ = folder_.Path() / "recording.wav";
  std::optional<Speakers> speakers_;
  std::ptrdiff_t awakeThreads_ = 0;
  AudioSource& source_ = Object::Create("Channel").Add<AudioSource>();
};

TEST_F(SpeakersTest, LevelAndPitchAreHeardAndAStoppedDeviceSleepsAndWakes) {
  Connect("wave");
  source_.Play(Beep(0, 60, 1));
  const double full = PeakOnceHeardAt(441);
  EXPECT_GT(full, 8000);

  source_.level = 0.25f;
  RunFrames();
  source_.pitch = 2;
  RunFrames();
  ASSERT_GT(PeakOnceHeardAt(882), 0);
  source_.pitch = 1.5f;
  RunFrames();
  EXPECT_NEAR(PeakOnceHeardAt(661) / full, 0.25, 0.02);

  source_.Stop();
  ASSERT_TRUE(FallsAsleep());
  source_.pitch = 0.5f;
  source_.Play(Beep(0, 10, 2));
  EXPECT_GT(PeakOnceHeardAt(220), 0);
}

TEST_F(SpeakersTest, AClipBeginsAtItsPositionAndEndsByItself) {
  Connect("wave");
  source_.level = 0;
  source_.Play(Beep(30, 2, 1));
  RunSeconds(30);
  source_.level = 1;
  RunFrames();
  EXPECT_GT(PeakOnceHeardAt(441), 0);
  EXPECT_TRUE(FallsAsleep());
}

TEST_F(SpeakersTest, WithoutADeviceThereIsOneWarningAndNothingIsPrinted) {
  testing::internal::CaptureStderr();
  Connect("alsa");
  source_.Play(Beep(0, 1, 1));
  speakers_.reset();
  RunFrames();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("No audio device")));
  EXPECT_TRUE(source_.IsPlaying());
}

}  // namespace
}  // namespace platform
