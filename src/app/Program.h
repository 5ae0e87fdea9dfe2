#pragma once

#include <functional>

#include "app/Options.h"

namespace app {

/// Runs a program's body with the log going to standard error and with quit signals caught. Answers
/// the exit code; an exception becomes a message and a failure.
int RunProgram(const std::function<void()>& body);

/// Plays the game in a window, with sound, until it quits.
void PlayInWindow(const Options& options);

}  // namespace app
