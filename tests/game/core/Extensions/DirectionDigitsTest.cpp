/*
 * Checks the conversion between a set of directions held as bits and a decimal number that shows
 * those bits as digits, so that 6 becomes 110.
 */
#include <gtest/gtest.h>

#include "core/Extensions/DirectionDigits.h"

namespace game {
namespace {

using namespace Extensions;

TEST(DirectionDigitsTest, WritesCountsAndReadsASet) {
  const struct {
    int set, digits, count;
  } cases[] = {{0, 0, 0}, {6, 110, 2}, {255, 11111111, 8}, {1023, 1111111111, 10}};
  for (const auto& [set, digits, count] : cases) {
    EXPECT_EQ(ToBinary(DiffDirection{set}), digits);
    EXPECT_EQ(Count(DiffDirection{set}), count);
    EXPECT_EQ(FromBinary(digits), set);
  }
}

TEST(DirectionDigitsTest, WhatIsNoSetIsWrittenAsZeroAndCannotBeRead) {
  // 1024 needs an eleventh digit, one more than the largest set above.
  EXPECT_EQ(ToBinary(DiffDirection{1024}), 0);
  EXPECT_EQ(ToBinary(DiffDirection{-5}), 0);
  EXPECT_EQ(Count(DiffDirection{-5}), 0);
  EXPECT_THROW(FromBinary(12), std::invalid_argument);
  EXPECT_THROW(FromBinary(-1), std::invalid_argument);
}

}  // namespace
}  // namespace game
