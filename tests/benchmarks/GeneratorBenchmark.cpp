#include <benchmark/benchmark.h>

#include "CreatorTimings.h"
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

/// One creator for each seed, on the calling thread's own generator or on the engine's.
void CreatePuzzle(benchmark::State& state) {
  PuzzleCreator::NoMainThread = state.range(0) != 0;
  TimeCreators(state, Hard);
}
BENCHMARK(CreatePuzzle)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("own")
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
