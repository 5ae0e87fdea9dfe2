#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {

/// Runs one creator for each seed, from 1 up, and reports the median and the 99th percentile of
/// their times, which matter more than the mean for a level that must start within a frame.
inline void TimeCreators(benchmark::State& state,
                         const std::function<PuzzleParameters(int seed)>& recipeOfSeed) {
  std::vector<double> milliseconds;
  int seed = 0;
  for (auto _ : state) {
    const PuzzleParameters recipe = recipeOfSeed(++seed);
    const auto start = std::chrono::steady_clock::now();
    const PuzzleCreator creator(recipe);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.Candidate);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::ranges::sort(milliseconds);
  const auto at = [&](double fraction) {
    return milliseconds[static_cast<std::size_t>(fraction *
                                                 static_cast<double>(milliseconds.size() - 1))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}

}  // namespace game
