/*
 * Checks a date and time that carries a kind and packs into 64 bits, and TimeState, which holds
 * three such readings. Tests set the zone and the clock first, because local values are converted
 * through both. Comparing two values compares their clock readings, not their kinds, so a local
 * time can equal a plain one.
 */
#include "core/Time/DateTime.h"
#include "core/Time/TimeState.h"
#include "game/GameTest.h"

namespace game {
namespace {

using namespace std::chrono;
using DateTimeTest = GameTest;

/// 2026-03-10 12:00:00, worked out by hand: 739,684 days and 12 hours.
constexpr std::int64_t kNoonTicks = 639'087'408'000'000'000;
// The two top bits hold the kind and the other 62 the ticks of 100 ns.
constexpr std::int64_t kUtcBits = std::int64_t{1} << 62;
// This reaches the sign bit, so the binary form of a local time is negative.
constexpr std::int64_t kLocalBits = std::int64_t{2} << 62;

TEST_F(DateTimeTest, TheBinaryFormHoldsTheKindAndKeepsALocalInstantAcrossZones) {
  SetZone("Asia/Tokyo");
  const DateTime plain(2026y / March / 10, 12h);
  EXPECT_EQ(DateTime().ToBinary(), 0);
  EXPECT_EQ(plain.ToBinary(), kNoonTicks);
  EXPECT_EQ(DateTime::UtcNow().ToBinary(), kUtcBits | kNoonTicks);
  // The ticks of a local time are stored in UTC: the clock in Tokyo shows 21:00, yet noon is
  // written. That is why New York, four hours behind on this date, reads it as 08:00.
  EXPECT_EQ(DateTime::Now().ToBinary(), kLocalBits | kNoonTicks);
  EXPECT_EQ(DateTime::Now(), plain + 9h);

  SetZone("America/New_York");
  EXPECT_EQ(DateTime::FromBinary(kNoonTicks), plain);
  EXPECT_EQ(DateTime::FromBinary(kUtcBits | kNoonTicks).Kind(), DateTimeKind::Utc);
  const DateTime local = DateTime::FromBinary(kLocalBits | kNoonTicks);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, plain - 4h);
}

TEST_F(DateTimeTest, TheHourThatOccursTwiceKeepsItsInstants) {
  SetZone("Europe/Madrid");
  // Madrid goes from 03:00 back to 02:00 at 01:00 UTC, so both instants read 02:30 there.
  for (const char* text : {"2026-10-25T00:30:00Z", "2026-10-25T01:30:00Z"}) {
    SetNow(text);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.TimeOfDay(), 2h + 30min);
    // The cast makes the shift fill with zeros; a signed shift would give -1. Both passes carry 3
    // here, so it is the ticks that tell them apart.
    EXPECT_EQ(static_cast<std::uint64_t>(now.ToBinary()) >> 62, 3u);
    EXPECT_EQ(DateTime::FromBinary(now.ToBinary()).ToInstant(), engine::Clock::Now());
    EXPECT_EQ((now + 1min).ToInstant(), engine::Clock::Now() + 1min);
    EXPECT_EQ(now.Date().ToInstant(), engine::ParseInstant("2026-10-24T22:00:00Z"));
    // Adding a day moves the reading, not the instant: 02:30 on the 26th is the same moment from
    // either pass, 25 hours after the first.
    EXPECT_EQ((now + days(1)).ToInstant(), engine::ParseInstant("2026-10-26T01:30:00Z"));
  }
}

TEST_F(DateTimeTest, NoValueLeavesTheCalendar) {
  SetZone("Pacific/Auckland");
  EXPECT_EQ(DateTime() - days(2), DateTime());
  EXPECT_EQ((DateTime::Now() + TimeSpan::max()).CalendarDate(), 9999y / December / 31);
  EXPECT_EQ((DateTime::Now() - TimeSpan::max()).CalendarDate(), 1y / January / 1);
  // Both values have all 62 tick bits set, far beyond the year 9999, and are held to the last day.
  for (const std::int64_t garbage : {std::int64_t{-1}, kUtcBits - 1}) {
    EXPECT_EQ(DateTime::FromBinary(garbage).CalendarDate(), 9999y / December / 31);
  }
}

TEST_F(DateTimeTest, ATimeStateExchangesItsOnlineReadingsOnlyWhenAskedOrShifted) {
  const DateTime gmt(2026y / March / 10, 1h);
  const TimeState time(gmt, gmt + 1h, gmt + 2h);
  const auto hoursOf = [&](const TimeState& t) {
    return std::vector{(t.GetTime() - gmt) / 1h, (t.GetTime(true) - gmt) / 1h,
                       (t.GetTime(true, true) - gmt) / 1h};
  };
  using testing::ElementsAre;
  EXPECT_THAT(hoursOf(TimeState(time)), ElementsAre(0, 1, 2));
  EXPECT_THAT(hoursOf(time.Exchanged()), ElementsAre(1, 0, 2));
  // A shift also exchanges the first two readings: 0, 1, 2 become 10, 11, 12 and then 11, 10, 12.
  // With a minus the hours are taken off the readings, not the readings off the hours.
  EXPECT_THAT(hoursOf(10h + time), ElementsAre(11, 10, 12));
  EXPECT_THAT(hoursOf(10h - time), ElementsAre(-9, -10, -8));
  EXPECT_THAT(hoursOf(engine::FromJson<TimeState>(engine::ToJson(time))), ElementsAre(0, 1, 2));
  EXPECT_EQ(engine::ToJson(TimeState({}, {}, gmt + 11h)),
            R"({"_sessionFinished_binary":639087408000000000,"_LocalLong":0,"_GMTLong":0})");
}

}  // namespace
}  // namespace game
