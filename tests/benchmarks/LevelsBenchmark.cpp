#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "DriverProcess.h"
#include "driver/View.h"
#include "journeys/Board.h"

namespace game {
namespace {

using driver::View;

/// What comes between levels goes on through these, in this order; an ad card closes once it can,
/// and the rating card is declined.
constexpr const char* kForward[] = {
    "YesNoPanel/Yes",
    "WinPopUp/SafeArea/Card/Continue",
    "ChestPopUp/SafeArea/Claim",
    "Chest",
    "SpinPanel/Spin",
    "RewardPanel/Continue",
    "Continue",
    "Close",
    "Review/Panel/SafeArea/Card/No",
};

class Levels {
 public:
  explicit Levels(const std::filesystem::path& data) : driver_(data, {"--device", Device(data)}) {}

  View Look() {
    View view = engine::FromJson<View>(driver_.AskText("look"));
    problems += static_cast<int>(view.problems.size());
    return view;
  }
  void Run(double seconds) { driver_.Ask("run " + std::to_string(seconds)); }
  void Tap(const View::Button& button) {
    const engine::Vec2 centre = button.rect.Center();
    driver_.Ask("tap " + std::to_string(centre.x) + " " + std::to_string(centre.y));
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    driver_.Ask("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                std::to_string(to.x) + " " + std::to_string(to.y));
  }
  engine::Json Frames() { return driver_.Ask("frames"); }

  /// Goes on through whatever is on screen until the board takes a drag.
  View UntilPlayable() {
    for (int step = 0; step < 400; ++step) {
      View view = Look();
      if (view.playable) return view;
      const View::Button* forward = nullptr;
      if (std::ranges::find(view.popups, "Ad") != view.popups.end()) {
        forward = view.FindButton("Ad/Close");  // Once its countdown has run out.
      } else {
        for (const char* name : kForward) {
          if ((forward = view.FindButton(name))) break;
        }
      }
      if (forward) Tap(*forward);
      Run(0.25);
    }
    const View view = Look();
    std::string shown = view.scene;
    for (const auto& popup : view.popups) shown += " " + popup;
    for (const auto& button : view.buttons) shown += " [" + button.path + "]";
    throw std::runtime_error("the board never came back: " + shown);
  }

  /// Drags across every word still to find, from a board that takes a drag, and answers the frames
  /// until the last word, which ends the level.
  engine::Json Win(const View& board) {
    const auto last = std::find_if(board.words.rbegin(), board.words.rend(),
                                   [](const auto& word) { return !word.found; });
    engine::Json played = Frames();
    for (const auto& word : board.words) {
      if (word.found) continue;
      if (&word == &*last) played = Frames();
      // A short word can also be spelt inside a longer one: each place is tried in turn.
      for (const auto& place : journeys::FindEveryPlace(board, word.text)) {
        Drag(place.first, place.last);
        Run(0.2);
        const View now = Look();
        const bool found = std::ranges::any_of(
            now.words, [&](const auto& w) { return w.text == word.text && w.found; });
        if (found || !now.popups.empty()) break;
      }
    }
    return played;
  }

  int problems = 0;

 private:
  static std::string Device(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    const auto file = data.parent_path() / (data.filename().string() + "-device.json");
    std::ofstream(file) << R"({"country": "US", "language": "en", "timeZone": "UTC"})";
    return file.string();
  }

  DriverProcess driver_;
};

/// Plays a new player's first levels, everything between them included, and compares the tenth
/// level with the last: the mean work of a frame while the level is in play, and the objects alive
/// as the level begins (those of the world, and everything tracked). The longest frame is over
/// every level in play until its last word; apart from it, over the last words, whose frames open
/// the win panel, and over what comes between levels, where a puzzle is made. The work is all that
/// a frame does before it is rasterised. The label is the heading of the level that comes next.
void BM_PlayingLevels(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const auto data =
      std::filesystem::temp_directory_path() / ("wordsearch-levels-" + std::to_string(getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    Levels game(data);
    double longest = 0;
    double longestProcessor = 0;
    double longestWinning = 0;
    double longestWinningProcessor = 0;
    double longestBetween = 0;
    for (int level = 1; level <= levels; ++level) {
      const View board = game.UntilPlayable();
      const engine::Json before = game.Frames();
      longestBetween = std::max(longestBetween, before.At("longestMs").AsNumber());
      const engine::Json played = game.Win(board);
      longest = std::max(longest, played.At("longestMs").AsNumber());
      longestProcessor = std::max(longestProcessor, played.At("longestProcessorMs").AsNumber());
      const engine::Json winning = game.Frames();
      longestWinning = std::max(longestWinning, winning.At("longestMs").AsNumber());
      longestWinningProcessor =
          std::max(longestWinningProcessor, winning.At("longestProcessorMs").AsNumber());
      const auto note = [&](const std::string& when) {
        state.counters["meanMs" + when] = played.At("meanMs").AsNumber();
        state.counters["objects" + when] = static_cast<double>(before.At("objects").AsInteger());
        state.counters["tracked" + when] = static_cast<double>(before.At("tracked").AsInteger());
      };
      if (level == std::min(10, levels)) note("At10");
      // Halfway too: a leak goes on growing, where boards that grew with the levels stop.
      if (level == levels / 2) note("AtHalf");
      if (level == levels) note("AtLast");
    }
    state.counters["longestMs"] = longest;
    state.counters["longestProcessorMs"] = longestProcessor;
    state.counters["longestWinningMs"] = longestWinning;
    state.counters["longestWinningProcessorMs"] = longestWinningProcessor;
    state.counters["longestBetweenMs"] = longestBetween;
    state.SetLabel(journeys::Heading(game.UntilPlayable()));
    state.counters["problems"] = game.problems;
  }
  std::filesystem::remove_all(data);
  std::filesystem::remove(data.string() + "-device.json");
}
// Run it alone, with --benchmark_filter=PlayingLevels: a thousand levels take some minutes.
BENCHMARK(BM_PlayingLevels)->Arg(10)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace game
