/*
 * Start puts takeovers in a queue, and RunFrame brings them in front one at a time: it begins the
 * first, advances it in the same call, and ends it when it is over. The game stays paused until
 * one ends with none waiting.
 */
#include "platform/Takeover.h"

#include <deque>

namespace platform {
namespace {

struct Takeovers {
  std::unique_ptr<Takeover> current;
  std::deque<std::unique_ptr<Takeover>> waiting;
};

Takeovers& State() {
  static Takeovers state;
  return state;
}

}  // namespace

void Takeover::Start(std::unique_ptr<Takeover> takeover) {
  State().waiting.push_back(std::move(takeover));
}

Takeover* Takeover::Current() { return State().current.get(); }

bool Takeover::RunFrame(engine::Engine& engine, double seconds) {
  Takeovers& state = State();
  if (!state.current) {
    if (state.waiting.empty()) return false;
    state.current = std::move(state.waiting.front());
    state.waiting.pop_front();
    // Only changes are told, so a takeover straight after another keeps the game paused.
    engine.SetFocused(false);
    engine.SetPaused(true);
    state.current->Begin();
  }
  state.current->Advance(seconds);
  if (state.current->Over()) {
    // Moved out before End runs, so Current is null by then, and a takeover started from End joins
    // the queue and is seen by the check below.
    const std::unique_ptr<Takeover> finished = std::move(state.current);
    finished->End();
    if (state.waiting.empty()) {
      engine.SetPaused(false);
      engine.SetFocused(true);
    }
  }
  return true;
}

}  // namespace platform
