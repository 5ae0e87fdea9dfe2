/*
 * Signal handlers set an atomic flag that the main loop polls.
 */
#include "platform/desktop/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

std::atomic<bool> arrived = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action = {};
  // The flags stay zero, without SA_RESTART, so a waiting call fails with EINTR.
  action.sa_handler = [](int) { arrived = true; };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

bool QuitSignalArrived() { return arrived; }

}  // namespace platform
