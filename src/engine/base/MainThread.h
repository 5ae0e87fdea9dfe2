#pragma once

#include <functional>

namespace engine {

/// Brings answers from other threads to the one that runs the game.
class MainThread {
 public:
  static bool IsCurrent();
  /// From any thread: runs `work` at the start of the next frame, in the order of posting.
  static void Post(std::function<void()> work);
  /// Runs what has been posted so far. A failure is logged and stops nothing else.
  static void RunPosted();
};

}  // namespace engine
