#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "DriverProcess.h"

namespace game {
namespace {

using Driver = DriverProcess;

/// Lets frames pass until the board takes a drag, and answers how many seconds of the game's own
/// clock that took.
double SecondsUntilPlayable(Driver& driver) {
  constexpr double kStep = 0.05;
  for (double seconds = 0; seconds < 30; seconds += kStep) {
    if (driver.Ask("look").At("playable").AsBool()) return seconds;
    driver.Ask("run " + std::to_string(kStep));
  }
  throw std::runtime_error("the board never took a drag");
}

/// A data folder of a player who has answered the first question and left level 1 half-begun.
std::filesystem::path ReturningPlayer() {
  const auto path =
      std::filesystem::temp_directory_path() / ("wordsearch-launch-" + std::to_string(getpid()));
  std::filesystem::remove_all(path);
  Driver driver(path);
  driver.Ask("run 2");
  const engine::Json question = driver.Ask("look");
  for (const auto& button : question.At("buttons").AsArray()) {
    if (!button.At("path").AsString().ends_with("YesNoPanel/Yes")) continue;
    const auto& rect = button.At("rect").AsArray();
    driver.Ask("tap " + std::to_string(rect[0].AsInteger() + rect[2].AsInteger() / 2) + " " +
               std::to_string(rect[1].AsInteger() + rect[3].AsInteger() / 2));
  }
  SecondsUntilPlayable(driver);
  driver.Ask("run 3");
  driver.Ask("quit");
  return path;
}

/// From starting the program until a returning player can drag on the board. The iteration's time
/// is the work done; `waited` is what the game's clock ran meanwhile, its pauses and animations,
/// which a phone spends as real time. A player waits about the larger of the two, or their sum
/// where the work falls in frames that run late.
void BM_LaunchUntilPlayable(benchmark::State& state) {
  const auto saved = ReturningPlayer();
  const auto data = saved.string() + "-run";
  double waited = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive);
    state.ResumeTiming();
    Driver driver(data);
    waited += SecondsUntilPlayable(driver);
    state.PauseTiming();
    driver.Ask("quit");
    state.ResumeTiming();
  }
  state.counters["waited_s"] = benchmark::Counter(waited, benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(saved);
}
BENCHMARK(BM_LaunchUntilPlayable)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace game
