#include <benchmark/benchmark.h>

#include "engine/scenes/Resources.h"
#include "engine/video/VideoClip.h"
#include "platform/desktop/Folders.h"

namespace engine {
namespace {

std::shared_ptr<VideoClip> SplashClip() {
  static const auto clip = [] {
    Resources::Mount(platform::ProgramFolder() / "assets");
    return VideoClip::LoadAsset("splash1");
  }();
  return clip;
}

/// The splash's clip, frame by frame into the picture that the screen shows, as it plays. The
/// time is that of one frame on average.
void DecodeSplashFrame(benchmark::State& state) {
  const auto clip = SplashClip();
  Bitmap frame;
  auto decoder = clip->Decode();
  for (auto _ : state) {
    if (!decoder->Next(frame)) {
      state.PauseTiming();
      decoder = clip->Decode();
      state.ResumeTiming();
      decoder->Next(frame);
    }
    benchmark::DoNotOptimize(frame.Row(0));
  }
}
BENCHMARK(DecodeSplashFrame)->Unit(benchmark::kMillisecond);

/// What starting the clip costs: its headers read and its frames counted.
void ReadSplashClip(benchmark::State& state) {
  SplashClip();  // mounts the assets
  const std::string bytes = Resources::ReadFile("videos/splash1.ogv").value();
  for (auto _ : state) benchmark::DoNotOptimize(VideoClip(bytes, Place()));
}
BENCHMARK(ReadSplashClip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
