#include "platform/desktop/MainLoop.h"

#include <thread>

#include "engine/input/Input.h"
#include "platform/Takeover.h"
#include "platform/desktop/QuitSignals.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kFrame = 1'000'000'000ns / 60;
/// Short enough that nobody sees a timed wait end late.
constexpr auto kStillFrame = 50ms;
constexpr auto kStillAfter = 500ms;
/// Only so that a quit signal is noticed.
constexpr auto kMinimisedWait = 200ms;

}  // namespace

void RunUntilQuit(engine::Engine& engine, Window& window) {
  Steady::time_point lastFrame = Steady::now() - kFrame;
  /// The last frame that the game had.
  Steady::time_point lastGameFrame = lastFrame;
  Steady::time_point lastStir = lastFrame;
  Steady::time_point due = lastFrame;

  while (!window.Closed() && !QuitSignalArrived() && !engine::Engine::QuitRequested()) {
    window.HandleEvents(engine);
    if (window.Minimised()) {
      window.WaitForEvent(kMinimisedWait);
      lastFrame = lastGameFrame =
          Steady::now() - kFrame;  // The time away is no part of the next frame.
      continue;
    }

    const Steady::time_point now = Steady::now();
    const std::chrono::duration<double> length = now - std::exchange(lastFrame, now);
    if (Takeover::RunFrame(engine, length.count())) {
      // Another app's screen in front: the game gets no frame, and the screen goes on moving.
      if (const Takeover* takeover = Takeover::Current()) window.Draw(&takeover->Shown());
      lastStir = now;
    } else {
      // Longer after a takeover, as long as the game had no frames; the engine clamps it.
      const std::chrono::duration<double> gameLength = now - std::exchange(lastGameFrame, now);
      if (engine::Input::Busy()) lastStir = now;
      engine.RunFrame(gameLength.count(), [&] {
        if (window.Draw()) lastStir = now;
      });
    }

    if (now - lastStir > kStillAfter) window.WaitForEvent(kStillFrame);
    // Counted from when the last frame was due, so that late wake-ups do not add up.
    due = std::max(due + kFrame, Steady::now());
    std::this_thread::sleep_until(due);
  }
  engine.Quit();
}

}  // namespace platform
