#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {
namespace {

/// The hardest kind of level: 11 x 11, all eight directions, twelve words of 4 to 11 letters.
PuzzleParameters Hard(int seed) {
  PuzzleParameters recipe("HARD", 0, "EN", 11, 300, 11111111, -1, seed, GameMode::Timed, {}, "");
  recipe.Words = {"BUTTERFLIES", "TELEVISION", "CHOCOLATE", "ELEPHANT", "MOUNTAIN", "KITCHEN",
                  "PENGUIN",     "GARDEN",     "ORANGE",    "RIVER",    "CLOUD",    "FROG"};
  return recipe;
}

/// One creator for each seed, with the median and the 99th percentile of their times.
void CreatePuzzle(benchmark::State& state) {
  PuzzleCreator::NoMainThread = state.range(0) != 0;
  std::vector<double> milliseconds;
  int seed = 0;
  for (auto _ : state) {
    const PuzzleParameters recipe = Hard(++seed);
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
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}
BENCHMARK(CreatePuzzle)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("own")
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
