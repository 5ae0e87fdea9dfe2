#include "platform/desktop/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<bool> arrived = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { arrived = true; };
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalArrived() { return arrived; }

}  // namespace platform
