/*
 * Checks four ways to write a time span, two as clocks and two with unit letters, on the same list
 * of spans.
 */
#include <gtest/gtest.h>

#include "core/Extensions/TimeSpans.h"

namespace game {
namespace {

using namespace Extensions;
using namespace std::chrono_literals;

TEST(TimeSpansTest, WritesEachOfTheFourForms) {
  // Fractions of a second are cut off, so 10h - 1ms reads 09:59:59, and a negative span reads as
  // zero. The hour form does not carry into days: 290h stays 290h, where the day form takes out 12
  // * 24 = 288 and leaves 12d 02h. At 999ms the unit forms show 00h or 0d, which they leave out at
  // exactly zero.
  const struct {
    TimeSpan span;
    std::string clock, shortClock, hours, days;
  } cases[] = {
      {0s, "00:00:00", "00:00", "00s", "00s"},
      {-90s, "00:00:00", "00:00", "00s", "00s"},
      {999ms, "00:00:00", "00:00", "00h 00s", "0d 00s"},
      {75s, "00:01:15", "01:15", "00h 01m 15s", "0d 01m 15s"},
      {1h, "01:00:00", "01:00:00", "01h 00s", "0d 01h 00s"},
      {10h - 1ms, "09:59:59", "09:59:59", "09h 59m 59s", "0d 09h 59m 59s"},
      {24h + 5min, "1d 00:05:00", "1d 05:00", "24h 05m 00s", "1d 05m 00s"},
      {290h + 3s, "12d 02:00:03", "12d 02:00:03", "290h 03s", "12d 02h 03s"},
  };
  for (const auto& [span, clock, shortClock, hours, days] : cases) {
    EXPECT_EQ(ToString_DaysToSeconds_digitalFormat(span), clock);
    EXPECT_EQ(ToString_DaysToSeconds_digitalFormat_minutesSeconds(span), shortClock);
    EXPECT_EQ(ToString_HourToSeconds_hmsFormat(span), hours);
    EXPECT_EQ(ToString_DaysToSeconds_hmsFormat(span), days);
  }
}

}  // namespace
}  // namespace game
