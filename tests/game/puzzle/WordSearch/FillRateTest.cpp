/*
 * Builds grids of side n with n + 1 random words for two, four and eight directions, and counts
 * how many of 100 seeded runs place all of them. At least 99 must, so one unlucky seed for each
 * combination is tolerated.
 */
#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"

namespace game {
namespace {

class FillRateTest : public GameTest {};

/// Words of random letters, which cross less often than real ones.
std::vector<std::string> RandomWords(int count, int longest, engine::Random& pick) {
  std::vector<std::string> words;
  for (int w = 0; w < count; ++w) {
    // The upper bound is exclusive, so lengths run from 3 to longest and no word is too long for
    // its grid.
    std::string word(pick.Next(3, longest + 1), ' ');
    for (char& c : word) c = static_cast<char>('A' + pick.Next(0, 26));
    words.push_back(word);
  }
  return words;
}

TEST_F(FillRateTest, AGridWithTwoDirectionsOrMoreHoldsOneWordMoreThanItsSize) {
  PuzzleCreator::NoMainThread = false;
  for (const int diff : {11, 1111, 11111111}) {
    for (const int size : {7, 9, 11}) {
      int full = 0;
      const int runs = 100;
      for (int seed = 1; seed <= runs; ++seed) {
        engine::Random pick(seed * 31 + size);
        const auto recipe =
            testing_grids::Recipe(RandomWords(size + 1, size, pick), diff, size, seed);
        const PuzzleCreator creator(recipe);
        testing_grids::ExpectSound(creator.Candidate);
        full += creator.Candidate.isPuzzleFull();
      }
      EXPECT_GE(full, 99) << "directions " << diff << ", size " << size;
    }
  }
}

}  // namespace
}  // namespace game
