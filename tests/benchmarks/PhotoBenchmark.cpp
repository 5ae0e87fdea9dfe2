#include <benchmark/benchmark.h>

#include <string>

#include "engine/graphics/ImageFiles.h"
#include "screens/DownloadImage/DownloadImageManager.h"

namespace game {
namespace {

constexpr int kPhotoSide = 128;

/// What a cached photo costs before it is packed: its PNG decoded into a texture.
void DecodingACachedPhoto(benchmark::State& state) {
  const std::string png =
      engine::EncodePng(engine::Bitmap(kPhotoSide, kPhotoSide, {200, 120, 90, 255}));
  for (auto _ : state) benchmark::DoNotOptimize(DownloadImageManager::GetTexture2DFromBytes(png));
}
BENCHMARK(DecodingACachedPhoto)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
