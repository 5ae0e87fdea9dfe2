#pragma once

namespace game {

/// A custom game's choice, each from 0 to 2: small, medium or large; easy, normal or hard.
struct SizeDiff {
  int Size = 0;
  int Diff = 0;

  bool operator==(const SizeDiff&) const = default;
};

}  // namespace game
