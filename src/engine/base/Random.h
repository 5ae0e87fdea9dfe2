#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of chance: a PCG32 generator. Every draw takes exactly one value, whatever
/// its bounds, so a seed and the same draws give the same results on every machine. To save and
/// restore a generator's state, copy it.
class Random {
 public:
  explicit Random(std::int64_t seed);

  /// The generator that the main thread shares; seeded from the clock until it is assigned.
  static Random& Shared();
  /// A generator seeded from the device clock. Two calls differ even at the same instant.
  static Random FromClock();

  std::uint32_t NextBits();
  /// From 0 to `count` - 1.
  int Next(int count) { return Next(0, count); }
  /// From `min` to `end` - 1; `min` when that range is empty.
  int Next(int min, int end);
  /// From 0 to 1, both included.
  float NextFloat();
  float NextFloat(float min, float max);

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
