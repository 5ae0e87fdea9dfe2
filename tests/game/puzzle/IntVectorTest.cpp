/*
 * Checks the arithmetic of IntVector, its use as a key in a hash map, and how FixedPuzzle turns
 * direction bits into steps of that type.
 */
#include <gmock/gmock.h>

#include <unordered_map>

#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/FixedPuzzle.h"

namespace game {
namespace {

TEST(IntVectorTest, ArithmeticIsComponentWise) {
  const IntVector a{3, -1};
  const IntVector b{-2, 4};
  EXPECT_EQ(a + b, IntVector(1, 3));
  EXPECT_EQ(a - b, IntVector(5, -5));
  EXPECT_EQ(-a, IntVector(-3, 1));
  EXPECT_EQ(a * 3, IntVector(9, -3));
  EXPECT_EQ(3 * a, a * 3);
  EXPECT_EQ(a * b, IntVector(-6, -4));
  EXPECT_NE(a, b);
}

TEST(IntVectorTest, DivisionRoundsHalvesToEven) {
  EXPECT_EQ(IntVector(5, 7) / IntVector(2, 2), IntVector(2, 4));
  // -5 / 2 is -2.5 and 3 / -2 is -1.5, and both go to the even -2; cutting off the fraction would
  // give -1 for the second.
  EXPECT_EQ(IntVector(-5, 3) / IntVector(2, -2), IntVector(-2, -2));
  EXPECT_EQ(IntVector(7, 10) / IntVector(3, 4), IntVector(2, 2));
  EXPECT_EQ(IntVector(8, -11) / IntVector(3, 4), IntVector(3, -3));
}

TEST(IntVectorTest, StepsLengthsAndDiagonals) {
  EXPECT_EQ(IntVector(0, 0).Normalize(), IntVector::Zero);
  EXPECT_EQ(IntVector(5, -2).Normalize(), IntVector(1, -1));
  // The larger of the two components without its sign, not the straight-line length.
  EXPECT_EQ(IntVector(5, -2).Magnitude(), 5);
  EXPECT_EQ(IntVector(-3, 7).Abs(), IntVector(3, 7));
  for (const IntVector squared : {IntVector(0, 0), IntVector(2, -2), IntVector(-3, 3)}) {
    EXPECT_TRUE(squared.isSquared()) << squared.ToString();
  }
  EXPECT_FALSE(IntVector(2, 1).isSquared());
  EXPECT_EQ(IntVector(-1, 0).ToString(), "(-1,0)");
  EXPECT_EQ(IntVector(3, -1).ToString(), "(3,-1)");
}

TEST(IntVectorTest, DirectionBitsNameTheEightSteps) {
  const IntVector expected[] = {{1, 0},  {0, 1},  {1, -1}, {1, 1},
                                {-1, 0}, {0, -1}, {-1, 1}, {-1, -1}};
  for (int bit = 0; bit < 8; ++bit) {
    EXPECT_EQ(FixedPuzzle::GiveMeWordDirectionFromInt(bit), expected[bit]) << bit;
  }
  EXPECT_EQ(FixedPuzzle::GiveMeWordDirectionFromInt(8), IntVector::Zero);
  EXPECT_EQ(FixedPuzzle::GiveMeWordDirectionFromInt(-1), IntVector::Zero);
  // Bits 0, 2 and 7 are set, and the steps come out from the lowest bit up.
  EXPECT_THAT(FixedPuzzle::TransformDiffDirectionsToVectors(0b1000'0101),
              testing::ElementsAre(IntVector(1, 0), IntVector(1, -1), IntVector(-1, -1)));
  // 511 has nine bits set; the ninth names no step and is left out.
  EXPECT_EQ(FixedPuzzle::TransformDiffDirectionsToVectors(511).size(), 8u);
}

TEST(IntVectorTest, CellsKeyMapsByValue) {
  std::unordered_map<IntVector, int> cells;
  cells[{-1, -2}] = 1;
  cells[{-2, -1}] = 2;
  // The sum is (-1,-2) again, so it finds the first entry and makes it 1 + 10 = 11. The swapped
  // pair (-2,-1) has to stay a separate key.
  cells[IntVector(-1, 0) + IntVector(0, -2)] += 10;
  EXPECT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells.at({-1, -2}), 11);
  EXPECT_EQ(engine::ToJson(IntVector(3, -1)), R"({"X":3,"Y":-1})");
}

}  // namespace
}  // namespace game
