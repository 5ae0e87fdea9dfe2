#pragma once

#include <string>
#include <vector>

namespace platform {

/// These run a program from the PATH, with no shell, and wait for its end: never call them on the
/// main thread. The program has none of our files open and its own session, so it outlives us and
/// our terminal. They throw std::runtime_error if it cannot be started or if it fails.
void RunSilently(const std::vector<std::string>& command);
/// Answers what it printed.
std::string OutputOf(const std::vector<std::string>& command);

}  // namespace platform
