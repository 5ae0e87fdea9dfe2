#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Registry.h"
#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"
#include "platform/desktop/Folders.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"

namespace game {
namespace {

/// The hardest recipe that the game ships, the large hard custom game, with the shipped words.
const PuzzleParameters& Hardest() {
  static const PuzzleParameters recipe = [] {
    app::RegisterTypes();
    engine::Resources::Mount(platform::ProgramFolder() / "assets");
    BBDDManager::Initialize(
        engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    GameModesDifficulty_RCSettings modes;
    engine::ReadValue(
        modes, engine::Resources::ReadJson("settings/remote/GAMEMODES_DIFFICULTY.json").value(),
        engine::ReadContext());
    return modes.GetCustomParameters(9);
  }();
  return recipe;
}

/// One level start for each seed, in each language, with the median and the 99th percentile.
void CreateHardestShippedPuzzle(benchmark::State& state) {
  static const char* const kLanguages[] = {"EN", "ES", "FR", "DE", "PT", "RU"};
  PuzzleParameters recipe = Hardest();
  recipe.Language = kLanguages[state.range(0)];
  PuzzleCreator::NoMainThread = false;
  std::vector<double> milliseconds;
  for (auto _ : state) {
    ++recipe.Seed;
    const auto start = std::chrono::steady_clock::now();
    const PuzzleCreator creator(recipe);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.Candidate);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::ranges::sort(milliseconds);
  const auto at = [&](double fraction) {
    return milliseconds[static_cast<std::size_t>(fraction * (milliseconds.size() - 1))];
  };
  state.SetLabel(recipe.Language);
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}
BENCHMARK(CreateHardestShippedPuzzle)
    ->DenseRange(0, 5)
    ->ArgName("language")
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
