/*
 * Checks which values the random helpers return and how many draws they take. The fixture starts
 * the shared generator and its twin in the same state; a test then makes the expected draws on the
 * twin and compares both the results and the generators. A draw too many or too few leaves the two
 * out of step, even where the returned values agree.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/Extensions/Chance.h"
#include "core/Extensions/Ranges.h"

namespace game {
namespace {

using engine::Random;
using testing::ElementsAre;

/// A twin of the shared generator makes the draws that an operation is meant to make.
class ChanceTest : public testing::Test {
 protected:
  ChanceTest() { Random::Shared() = twin; }

  // Takes copies, so comparing the next bits moves neither generator on.
  static bool InStep(Random a, Random b) { return a.NextBits() == b.NextBits(); }

  Random twin{7};
  const std::vector<char> letters{'a', 'b', 'c', 'd', 'e', 'f'};
};

TEST_F(ChanceTest, AShuffleDrawsOnceForEachPosition) {
  Random own = twin;
  std::vector<char> expected = letters;
  // Position 0 draws from six items and position 5 from one; that last draw changes nothing but
  // still counts.
  for (int i = 0; i < 6; ++i) std::swap(expected[i], expected[i + twin.Next(6 - i)]);

  std::vector<char> byOwn = letters;
  Extensions::Shuffle_System(byOwn, own);
  EXPECT_EQ(byOwn, expected);
  EXPECT_TRUE(InStep(own, twin));

  std::vector<char> byShared = letters;
  Extensions::Shuffle(byShared);
  EXPECT_EQ(byShared, expected);
  EXPECT_TRUE(InStep(Random::Shared(), twin));
}

TEST_F(ChanceTest, AvoidingIndexesDiscardsTheFirstDrawEvenIfItIsFree) {
  for (int round = 0; round < 30; ++round) {
    twin.Next(6);
    // Index 0 is among the avoided ones, so the loop draws at least once after the discarded draw.
    int expected = 0;
    while (expected < 3) expected = twin.Next(6);
    ASSERT_EQ(Extensions::RandomIndex(letters, {0, 1, 2}), expected);
  }
  EXPECT_TRUE(InStep(Random::Shared(), twin));
}

TEST_F(ChanceTest, APlainPickTakesOneDraw) {
  for (int round = 0; round < 5; ++round) {
    EXPECT_EQ(Extensions::RandomIndex(letters), twin.Next(6));
    // All six indexes are listed here, yet the pick still takes one draw from the whole list.
    EXPECT_EQ(Extensions::RandomItem(letters, {0, 1, 2, 3, 4, 5}), letters[twin.Next(6)]);
    EXPECT_EQ(MusicExtensions::RandomItem(letters), letters[twin.Next(6)]);
  }
  EXPECT_TRUE(InStep(Random::Shared(), twin));
}

TEST_F(ChanceTest, AnEmptyListTakesNoDraw) {
  std::vector<int> none;
  Extensions::Shuffle(none);
  EXPECT_EQ(Extensions::RandomIndex(none), 0);
  EXPECT_EQ(Extensions::RandomIndex_System(none), 0);
  EXPECT_EQ(MusicExtensions::RandomItem(none), 0);
  EXPECT_THROW(Extensions::RandomItem(none), std::out_of_range);
  EXPECT_TRUE(InStep(Random::Shared(), twin));
}

TEST_F(ChanceTest, ClockSeededDrawsReachEveryValueAndLeaveTheSharedGeneratorAlone) {
  std::set<int> ranged, picked, shuffled;
  for (int round = 0; round < 200; ++round) {
    std::vector list{1, 2, 3};
    ranged.insert(RangedInt{1, 3}.GetRandomValue());
    picked.insert(MusicExtensions::RandomItem_System(list));
    Extensions::Shuffle_System(list);
    shuffled.insert(list.back());
  }
  for (const auto& seen : {ranged, picked, shuffled}) EXPECT_THAT(seen, ElementsAre(1, 2, 3));
  EXPECT_TRUE(InStep(Random::Shared(), twin));
}

}  // namespace
}  // namespace game
