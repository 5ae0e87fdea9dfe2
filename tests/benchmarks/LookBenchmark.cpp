#include <benchmark/benchmark.h>

#include "engine/graphics/Sprite.h"
#include "platform/desktop/Folders.h"
#include "screens/ImageDictionary/TexturePacker.h"

namespace game {
namespace {

void Mount() {
  [[maybe_unused]] static const bool mounted =
      (engine::Resources::Mount(platform::ProgramFolder() / "assets"), true);
}

/// What a cross-fade costs when it starts: the new picture drawn at the size of a tall phone.
void BM_RasteriseBackground(benchmark::State& state) {
  Mount();
  static const char* const kNames[] = {"meadow", "seaside", "autumn", "evening", "snowy", "lake"};
  const std::string name = std::string("backgrounds/") + kNames[state.range(0)];
  for (auto _ : state) {
    const auto sprite = engine::Sprite::LoadAsset(name);
    benchmark::DoNotOptimize(sprite->TextureFor({1440, 1920}));
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_RasteriseBackground)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

/// Repacking the atlas of players' photos, as each new photo arrives.
void BM_PackPhotos(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TexturePacker packer(64, 64);
    for (int i = 0; i < count; ++i) {
      packer.AddTexture(std::to_string(i),
                        std::make_shared<engine::Texture>(engine::Bitmap(128, 128)));
    }
    packer.PackTextures(2, 2048);
    benchmark::DoNotOptimize(packer.GetImage("0"));
  }
}
BENCHMARK(BM_PackPhotos)->Arg(16)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
