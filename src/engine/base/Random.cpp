/*
 * Produces repeatable numbers from a 64-bit state: each draw advances the state once, and the
 * integer and float forms are both derived from NextBits. The same seed and the same order of
 * calls give the same results.
 */
#include "engine/base/Random.h"

#include <atomic>
#include <bit>

#include "engine/base/Clock.h"
#include "engine/base/Maths.h"

namespace engine {
namespace {

// Shared links rebuild their puzzles from a seed: changing either number breaks every link.
constexpr std::uint64_t kMultiplier = 6364136223846793005u;
constexpr std::uint64_t kIncrement = 109;

}  // namespace

Random::Random(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed) + kIncrement) {
  NextBits();
}

Random& Random::Shared() {
  static Random shared = FromClock();
  return shared;
}

Random Random::FromClock() {
  static std::atomic<std::uint64_t> made = 0;
  const auto now = static_cast<std::uint64_t>(Clock::Now().time_since_epoch().count());
  // The counter gives generators made at the same clock reading, as under a fixed clock, different
  // seeds.
  return Random(static_cast<std::int64_t>(now + ++made * kMultiplier));
}

std::uint32_t Random::NextBits() {
  const std::uint64_t state = state_;
  state_ = state * kMultiplier + kIncrement;
  const auto mixed = static_cast<std::uint32_t>((state ^ (state >> 18)) >> 27);
  // The top 5 bits choose a rotation from 0 to 31.
  return std::rotr(mixed, static_cast<int>(state >> 59));
}

int Random::Next(int min, int end) {
  const std::uint64_t count = std::max<std::int64_t>(std::int64_t{end} - min, 0);
  // Scales 32 bits to the range: for 0 to 6, a draw of 0x80000000 gives 3. An empty range gives
  // min.
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float Random::NextFloat() {
  // Dividing by the largest value makes both 0 and 1 possible.
  constexpr float kLargest = (1 << 24) - 1;  // A float holds 24 bits exactly.
  return static_cast<float>(NextBits() >> 8) / kLargest;
}

float Random::NextFloat(float min, float max) { return Lerp(min, max, NextFloat()); }

}  // namespace engine
