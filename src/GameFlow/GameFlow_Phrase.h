#pragma once

namespace game {

/// The phrase game. It has no puzzles in any language yet.
class GameFlow_Phrase {
 public:
  /// Whether the interface's language has phrase puzzles.
  static bool isCurrentLanguageSupported() { return false; }
};

}  // namespace game
