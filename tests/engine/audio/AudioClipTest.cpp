/*
 * Tests that AudioClip reads 16-bit PCM WAV data and refuses damaged files with an error instead
 * of a partial clip.
 */
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"
#include "support/Wav.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::Wav;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using AudioClipTest = support::EngineTest;

TEST_F(AudioClipTest, ReadsStereoSamplesPastOtherChunks) {
  // The chunk holds 3 bytes, so a padding byte follows it. The s suffix keeps the zero bytes,
  // which would otherwise end the string. Offset 36 is where the data chunk begins.
  const std::string oddChunk = "note\3\0\0\0abc\0"s;
  WriteAsset("sounds/ui/click.wav", Wav({1, -2, 32767, -32768}, 8, 2).insert(36, oddChunk));
  const auto clip = Resources::Load<AudioClip>("ui/click");
  ASSERT_TRUE(clip);
  EXPECT_THAT(clip->Samples(), ElementsAre(1, -2, 32767, -32768));
  // Four samples in two channels are two frames, and at 8 Hz they last 0.25 s.
  EXPECT_EQ(clip->Length(), 0.25f);
  EXPECT_FALSE(Resources::Load<AudioClip>("missing"));
}

TEST_F(AudioClipTest, ABrokenFileIsAnErrorThatNamesIt) {
  const std::string good = Wav({1, 2, 3, 4}, 8000);
  // Offsets 20, 34 and 16 hold the format tag, the bits per sample and the format chunk's size.
  const std::pair<std::string, const char*> cases[] = {
      {"This is no sound at all", "not a WAV"},
      {std::string(good).replace(20, 1, "\3"), "16-bit PCM"},
      {std::string(good).replace(34, 1, "\10"), "16-bit PCM"},
      {std::string(good).replace(16, 4, "\xff\xff\xff\xff"), "cut short"},
      {Wav({1, 2, 3}, 8000, 3), "mono or stereo"},
      {Wav({1, 2, 3}, 8000, 2), "cut short"},
      {Wav({1}, 0), "sample rate"},
      {Wav({}, 8000), "no samples"}};
  for (const auto& [bytes, problem] : cases) {
    WriteAsset("sounds/bad.wav", bytes);
    EXPECT_FALSE(Resources::Load<AudioClip>("bad"));
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("sounds/bad.wav"), HasSubstr(problem))));
  }
  // Cutting the file at every length must throw, within the header as well as the samples.
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(AudioClip(good.substr(0, size), {}), DataError) << size;
  }
}

}  // namespace
}  // namespace engine
