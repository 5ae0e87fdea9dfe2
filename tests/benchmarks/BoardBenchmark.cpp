#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Template.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "platform/desktop/Folders.h"
#include "puzzle/Board/GridManager.h"
#include "puzzle/WordSearch/Puzzle.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSize = 12;

int previewsSeen = 0;

/// The shipped board with a 12 × 12 puzzle, on a phone-sized screen.
class DraggedBoard {
 public:
  DraggedBoard() {
    [[maybe_unused]] static const bool mounted = [] {
      app::RegisterTypes();
      engine::Resources::Mount(platform::ProgramFolder() / "assets");
      return true;
    }();
    engine::Screen::SetSize(540, 960);
    canvas_.Add<engine::CanvasScaler>();
    canvas_.Add<engine::Canvas>();
    engine::Object& area = engine::Object::Create("Area", &canvas_);
    area.transform.size = {984, 984};
    engine::Resources::Load<engine::Template>("game/Board")->Root().Copy(&area);
    RunFrame();

    auto puzzle = std::make_shared<Puzzle>();
    puzzle->max = {kSize, kSize};
    puzzle->grid = LetterGrid(kSize, std::vector<std::string>(kSize, "W"));
    puzzle->defaultLetterState = LetterState::Active;
    Controller::GEvent_Game_GridInitialize event;
    event.Puzzle = puzzle;
    event.Puzzle_Size = kSize;
    event.Puzzle_strings = puzzle->grid;
    event.FireEvent();
    GameController::GameStartedFirstTime = true;
    for (int i = 0; i < 10; ++i) RunFrame();
    board_ = GridManager::instance();
  }

  /// The centre of a cell, in screen points.
  engine::Vec2 At(int x, int y) const {
    return engine::Screen::WorldToScreen(board_->CellWorldPosition({x, y}));
  }

  /// A frame with its draw list built, but not rasterised.
  void RunFrame() {
    engine_.RunFrame(kFrame, [&] { engine::BuildDrawList(list_); });
  }

 private:
  engine::Engine engine_;
  engine::Object& canvas_ = engine::Object::Create("Canvas");
  engine::Handle<GridManager> board_;
  engine::DrawList list_;
};

/// A finger that goes round the board, crossing rows, columns and the ground between, while the
/// selection follows; the median and the 99th percentile of a frame's cost.
void DraggingAcrossA12x12Board(benchmark::State& state) {
  DraggedBoard board;
  int previews = 0;
  GEvent_UI_PreviewWordChanged::RegisterListener(
      [](const GEvent_UI_PreviewWordChanged&) { ++previewsSeen; });
  engine::Input::Press(board.At(0, 0));
  board.RunFrame();
  std::vector<double> costs;
  int step = 0;
  for (auto _ : state) {
    // A slow sweep over every cell and back, so that each frame enters a new cell or moves within
    // one.
    const int t = step++ % (kSize * kSize * 4);
    const float along = static_cast<float>(t) / 4;
    const int x = static_cast<int>(along) % kSize;
    const int y = (static_cast<int>(along) / kSize) % kSize;
    engine::Input::MovePointer(board.At(x, y) + engine::Vec2{static_cast<float>(t % 4), 0});
    const auto start = std::chrono::steady_clock::now();
    board.RunFrame();
    costs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  previews = previewsSeen;
  // Each frame must have moved the selection, or nothing was measured.
  state.counters["previews_per_frame"] =
      costs.empty() ? 0 : static_cast<double>(previews) / static_cast<double>(costs.size());
  std::sort(costs.begin(), costs.end());
  if (!costs.empty()) {
    state.counters["median_ms"] = costs[costs.size() / 2];
    state.counters["p99_ms"] = costs[std::min(costs.size() - 1, costs.size() * 99 / 100)];
  }
}

BENCHMARK(DraggingAcrossA12x12Board)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
}  // namespace game
