/*
 * Checks that a seed gives a fixed sequence, that ranged draws use up raw values at a known rate,
 * and that generators seeded from a stopped clock still differ.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

// Links that players have already sent depend on these numbers.
TEST(Random, SeedPinsTheSequence) {
  Random random(42);
  EXPECT_EQ(random.NextBits(), 0xa15c02b7u);
  EXPECT_EQ(random.NextBits(), 0x7b47f409u);
  EXPECT_EQ(random.Next(100), 72);
  EXPECT_EQ(random.Next(-10, 10), 0);
}

TEST(Random, EveryDrawTakesOneValueAndStaysInRange) {
  Random drawn(-7);
  // The copy starts from the same state, so skipping five raw values a round keeps it level with
  // the five draws above, even those from the empty ranges 5 to 5 and 5 to 2.
  Random counted = drawn;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_THAT(drawn.Next(3), testing::AnyOf(0, 1, 2));
    EXPECT_EQ(drawn.Next(5, 5), 5);
    EXPECT_EQ(drawn.Next(5, 2), 5);
    EXPECT_LT(drawn.Next(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_NEAR(drawn.NextFloat(2, 4), 3, 1);
    for (int draw = 0; draw < 5; ++draw) counted.NextBits();
  }
  EXPECT_EQ(drawn.NextBits(), counted.NextBits());
}

TEST(Random, ClockSeededGeneratorsDifferOnAStoppedClock) {
  Clock::Set(Instant());
  EXPECT_NE(Random::FromClock().NextBits(), Random::FromClock().NextBits());
}

}  // namespace
}  // namespace engine
