/*
 * Checks that a moment written as day, month, year and time reads back unchanged, and that other
 * forms give nothing.
 */
#include <gtest/gtest.h>

#include "core/Time/DateText.h"

namespace game {

namespace {

using namespace std::chrono;

TEST(DateTextTest, TheDayComesFirstAndFractionsAreDropped) {
  const DateTime time(2024y / February / 29, 23h + 5min + 9s);

  EXPECT_EQ(ToDateText(time + 999ms), "29/02/2024 23:05:09");
  EXPECT_EQ(ParseDateText("29/02/2024 23:05:09"), time);
}

// Besides wrong separators and missing zeros, this covers dates outside the calendar: 2026 has no
// 29 February.
TEST(DateTextTest, OnlyAMomentThatExistsInJustThatFormIsRead) {
  for (const char* text : {"", "1/2/2026 3:04:05", "2026-12-31 23:59:59", "31-12-2026 23:59:59",
                           "29/02/2026 00:00:00", "01/13/2026 00:00:00", "01/01/0000 00:00:00",
                           "01/01/2026 24:00:00", "01/01/2026 00:-1:00", "01/01/2026 00:00:xx"}) {
    EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
  }
}

}  // namespace

}  // namespace game
