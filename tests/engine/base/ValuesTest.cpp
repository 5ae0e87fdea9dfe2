/*
 * Checks rounding, interpolation, and the reading of numbers and colours from text, mostly at the
 * edges where a plain implementation would go wrong.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/Color.h"
#include "engine/base/Maths.h"
#include "engine/base/Numbers.h"

namespace engine {
namespace {

TEST(Maths, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                          {2.51, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Maths, LerpEndsExactlyAndSurvivesAProgressOverNoTime) {
  // In floats 0.1 - 1e8 rounds to -1e8, so start + (end - start) would give 0, not 0.1.
  EXPECT_EQ(Lerp(1e8f, 0.1f, 1.2f), 0.1f);
  // Dividing by a duration of zero gives infinity, which ends the movement, or NaN for 0 / 0,
  // which leaves it at the start.
  EXPECT_EQ(Lerp(3.0f, 5.0f, INFINITY), 5);
  EXPECT_EQ(Lerp(3.0f, 5.0f, NAN), 3);
}

TEST(Numbers, ReadsOnlyAWholeNumberText) {
  EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
  EXPECT_EQ(ParseNumber<float>("-0.25"), -0.25f);
  for (const char* text : {"", " ", "+", "+-1", "1.5", "1 2", "12x", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  }
  for (const char* text : {"0,5", "nan", "inf", "1e99"}) {
    EXPECT_EQ(ParseNumber<float>(text), std::nullopt) << text;
  }
}

TEST(Color, ReadsTheHexForms) {
  EXPECT_EQ(Color::FromHex("#23304a")->ToRgba8(), (Rgba8{0x23, 0x30, 0x4A, 0xFF}));
  EXPECT_EQ(Color::FromHex("#23304A80")->ToRgba8(), (Rgba8{0x23, 0x30, 0x4A, 0x80}));
  EXPECT_EQ(Color::FromHex("#F084")->ToRgba8(), (Rgba8{0xFF, 0x00, 0x88, 0x44}));
  // The last text has the right length, and "-1" would pass a signed number reader.
  for (const char* text : {"", "#", "23304A", "#12", "#12345", "#1234567", "#12345G", "#-1-1-1"}) {
    EXPECT_EQ(Color::FromHex(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace engine
