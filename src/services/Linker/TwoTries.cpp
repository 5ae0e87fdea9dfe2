/*
 * Tries one address, waits, and falls back to another if the owner has not set the leave flag
 * meanwhile.
 */
#include "services/Linker/TwoTries.h"

#include <fmt/core.h>

#include <utility>

#include "core/Trace.h"
#include "engine/tasks/Waits.h"
#include "platform/Opener.h"

namespace game {

// The texts are taken by value because the task outlives the call, and references could dangle
// after the wait.
engine::Task OpenTwoTries(std::string who, bool* busy, bool* appLeft, std::string first,
                          std::string second, float wait) {
  if (*busy) co_return;
  *busy = true;
  *appLeft = false;
  platform::Opener::Current().Open(first);
  Trace::Log(who + ": Trying To Go To: " + first);

  co_await engine::Seconds(wait);
  Trace::Log(fmt::format("{}: Waited {} seconds", who, wait));
  // Reads and clears the flag in one step.
  if (std::exchange(*appLeft, false)) {
    Trace::Log(who + ": User is Out of App, First Link worked!");
  } else {
    Trace::Log(who + ": First Link Failed!, using Second URL: " + second);
    platform::Opener::Current().Open(second);
  }
  *busy = false;
}

}  // namespace game
