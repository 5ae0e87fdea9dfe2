/*
 * Tests reading instants from text and converting between UTC and wall time.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A malformed literal throws here instead of yielding a wrong time.
Instant At(std::string_view text) { return ParseInstant(text).value(); }
// The text's "Z" only satisfies the parser; the digits are taken as local time.
WallTime Wall(std::string_view text) { return WallTime(At(text).time_since_epoch()); }

TEST(Clock, ReadsOnlyRealInstants) {
  EXPECT_EQ(At("1970-01-02T00:00:01Z").time_since_epoch(), 24h + 1s);
  for (const char* text : {"", "2026-03-10", "2026-02-30T12:00:00Z", "2026-03-10T25:00:00Z",
                           "2026-03-10T12:00:00", "2026-03-10T12:00:00Z!"}) {
    EXPECT_EQ(ParseInstant(text), std::nullopt) << text;
  }
}

TEST(Clock, TakesTheSystemZoneInAnyOfItsForms) {
  // A POSIX rule rather than a zone name: five hours behind UTC, four in summer.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  EXPECT_EQ(Clock::UtcOffset(At("2026-07-15T12:00:00Z")), -4h);
}

TEST(Clock, FollowsTheZoneThroughSummerTime) {
  ASSERT_TRUE(Clock::SetZone("Europe/Madrid"));
  // A refused name leaves Madrid in force, as the next lines rely on.
  EXPECT_FALSE(Clock::SetZone("Middle/Earth"));
  EXPECT_EQ(Clock::UtcOffset(At("2026-01-15T12:00:00Z")), 1h);
  EXPECT_EQ(Clock::ToWallTime(At("2026-07-15T22:30:00Z")), Wall("2026-07-16T00:30:00Z"));
  EXPECT_EQ(Clock::UtcOffset(At("2040-03-25T00:59:59Z")), 1h);
  EXPECT_EQ(Clock::UtcOffset(At("2040-03-25T01:00:00Z")), 2h);

  // Clocks go back that night, so 02:30 comes twice, first at +2 h and then at +1 h.
  const WallTime repeated = Wall("2026-10-25T02:30:00Z");
  EXPECT_EQ(Clock::ToInstant(repeated, Clock::Repeated::Earlier), At("2026-10-25T00:30:00Z"));
  EXPECT_EQ(Clock::ToInstant(repeated, Clock::Repeated::Later), At("2026-10-25T01:30:00Z"));
  // This 02:30 is skipped by the clocks; it is read with the offset before the change, +1 h.
  EXPECT_EQ(Clock::ToInstant(Wall("2026-03-29T02:30:00Z")), At("2026-03-29T01:30:00Z"));
}

}  // namespace
}  // namespace engine
