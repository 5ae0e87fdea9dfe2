#pragma once

namespace game {

/// Turns a recipe into the best grid of several.
class PuzzleCreator {
 public:
  /// Whether generation on this thread draws from generators of its own (true) or from the main
  /// thread's shared one (false). Whoever starts a generation sets it first.
  static inline thread_local bool NoMainThread = false;
};

}  // namespace game
