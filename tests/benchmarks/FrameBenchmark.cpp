/*
 * Times the engine's frame on a crowded screen, without presenting it. Crowd builds the canvas and
 * its cards and keeps two draw lists, which each RunFrame fills, swaps and compares. The
 * benchmarks run whole frames with the cards still or swaying, lay out a single card again, and
 * rasterise the list last shown.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Rasteriser.h"
#include "engine/layout/GridGroup.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LineGroup.h"
#include "engine/objects/World.h"
#include "engine/tasks/Time.h"
#include "engine/text/Text.h"
#include "platform/desktop/Folders.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Scales its object's width between 0.95 and 1.05 on the engine's clock. One swing takes 2π / 6,
// about 1.05 seconds or 63 frames.
class Sway : public Component {
  void OnUpdate() override {
    Owner().transform.scale.x = 1 + 0.05f * static_cast<float>(std::sin(6 * Time::Elapsed()));
  }
};

/// A screen of 1,000 objects: a grid of 250 cards, each a sliced image whose layout group holds an
/// icon and two texts.
class Crowd {
 public:
  Crowd() {
    // The comma drops Mount's result and yields true. Being static, it mounts the assets once,
    // although each benchmark makes a Crowd of its own.
    [[maybe_unused]] static const bool mounted =
        (Resources::Mount(platform::ProgramFolder() / "assets"), true);
    canvas_.Add<CanvasScaler>();
    canvas_.Add<Canvas>();
    canvas_.Add<Image>().sprite = Resources::Load<Sprite>("backgrounds/meadow");
    canvas_.Add<GridGroup>().cellSize = {108, 76};
    // Each card makes four objects, itself, an icon and two labels, so the total is 250 x 4 plus
    // the canvas: 1,001.
    for (int i = 0; i < 250; ++i) AddCard(i);
    // Half a second of engine time passes before any timing, which keeps first-time work out of
    // the results. It also fills `shown_`, whose width and height the rasterising benchmark needs.
    for (int i = 0; i < 30; ++i) RunFrame();
  }

  Object& Root() { return canvas_; }
  const DrawList& Shown() const { return shown_; }

  /// All that the window does for a frame, short of presenting it. Answers whether it would.
  bool RunFrame() {
    engine_.RunFrame(kFrame, [&] { BuildDrawList(next_); });
    // After the swap `next_` holds the previous frame's list, so the comparison below is between
    // this frame and the one before.
    std::swap(shown_, next_);
    return shown_ != next_;
  }

 private:
  void AddCard(int number) {
    Object& card = Object::Create("Card", &canvas_);
    card.Add<Image>().sprite = Resources::Load<Sprite>("shapes/rounded");
    auto& row = card.Add<HorizontalGroup>();
    row.controlWidth = true;
    row.childAlignment = Alignment::Center;

    Object& icon = Object::Create("Icon", &card);
    icon.transform.size = {20, 20};
    icon.Add<Image>().sprite = Resources::Load<Sprite>("shapes/confetti");
    for (const std::string& words : {std::string("No"), std::to_string(number)}) {
      Object& label = Object::Create("Label", &card);
      label.transform.size = {0, 40};
      auto& text = label.Add<Text>();
      text.text = words;
      text.fontSize = 20;
      text.color = Color::Black();
    }
  }

  // Members are constructed in the order of declaration: the engine must stay above `canvas_`, so
  // that it exists before the first object is created.
  Engine engine_;
  Object& canvas_ = Object::Create("Canvas");
  DrawList shown_;
  DrawList next_;
};

void RunFrames(benchmark::State& state, Crowd& crowd) {
  int drawn = 0;
  for (auto _ : state) drawn += crowd.RunFrame() ? 1 : 0;
  // Divided by the iterations, this is the share of frames whose list changed: 0 if none did, 1 if
  // each did.
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}

void StillFrameOf1000Objects(benchmark::State& state) {
  Crowd crowd;
  RunFrames(state, crowd);
}

void MovingFrameOf1000Objects(benchmark::State& state) {
  Crowd crowd;
  for (const auto& card : crowd.Root().Children()) card->Add<Sway>();
  RunFrames(state, crowd);
}

void RelayoutOfOneRow(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) Layout::Update(*crowd.Root().Children().front());
}

void Rasterising1000ObjectsWithoutAGraphicsCard(benchmark::State& state) {
  Crowd crowd;
  // Made once, at the list's own size, so that its allocation is not timed.
  Bitmap picture(crowd.Shown().width, crowd.Shown().height);
  for (auto _ : state) Rasterise(crowd.Shown(), picture);
}

BENCHMARK(StillFrameOf1000Objects)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingFrameOf1000Objects)->Unit(benchmark::kMillisecond);
BENCHMARK(RelayoutOfOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rasterising1000ObjectsWithoutAGraphicsCard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
