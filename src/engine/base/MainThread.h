#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Brings answers from other threads to the one that runs the game.
class MainThread {
 public:
  static bool IsCurrent();
  /// From any thread: runs `work` at the start of the next frame, in the order of posting.
  static void Post(std::function<void()> work);
  /// Runs what has been posted so far. A failure is logged and stops nothing else. Before and
  /// after, it waits for the work awaited, as SetAwaitedWait says.
  static void RunPosted();

  /// Held by work handed to another thread, from the moment it is handed over until its answer has
  /// been posted. A phone runs its frames meanwhile; a player on a virtual clock waits for it, so
  /// that the answer comes in the same frame however busy the machine is.
  class Awaited {
   public:
    Awaited();
    ~Awaited();
    Awaited(const Awaited&) = delete;
    Awaited& operator=(const Awaited&) = delete;
  };
  /// Waits until no work is awaited, for at most `longest` of real time; false if some still is.
  static bool WaitForAwaited(std::chrono::nanoseconds longest);
  /// How long RunPosted waits for the work awaited: not at all by default, as on a phone. Waiting
  /// before and after what was posted covers work handed over in the last frame and work that the
  /// posted work hands over, whose answers then come before this frame's updates.
  static void SetAwaitedWait(std::chrono::nanoseconds longest);
};

}  // namespace engine
