/*
 * Builds small recipes into a FixedPuzzle through Build and inspects the placed words, the size,
 * the crossings and the log. ExpectSound is the common check wherever words were laid out, while
 * the static helpers for vowels, shuffling and word arrays are called directly. Where the outcome
 * depends on chance, a test loops over several seeds instead of trusting one layout.
 */
#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "puzzle/WordSearch/FixedPuzzle.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_grids::Build;
using testing_grids::ExpectSound;
using testing_grids::Recipe;

// The decimal digits are read as binary flags, one for each direction, so eight ones allow eight
// directions.
constexpr int kAllDirections = 11111111;

class FixedPuzzleTest : public GameTest {
 protected:
  // Set anew for each test, since TheSameRecipeAndSourceGiveTheSameGrid ends with the flag off.
  // With it on, a build draws from generators of its own instead of the shared one.
  FixedPuzzleTest() { PuzzleCreator::NoMainThread = true; }
};

TEST_F(FixedPuzzleTest, WordsReadAlongTheirCellsInTheAllowedDirections) {
  const std::vector<std::string> words{"CASA", "PERRO", "ÁRBOL", "SOL", "CAMIÓN",
                                       "AGUA", "LUNA",  "MESA",  "ÉL",  "NIÑO"};
  for (const int diff : {1, 11, 1111, 110011, kAllDirections}) {
    for (int seed = 1; seed <= 40; ++seed) {
      // Size 0 asks for the automatic size, and the 2 hides the last two words, which must be laid
      // out as soundly as the listed ones.
      const FixedPuzzle puzzle = Build(Recipe(words, diff, 0, seed, 2));
      SCOPED_TRACE(testing::Message() << "diff " << diff << ", seed " << seed);
      ExpectSound(puzzle);
      // With a single direction no two words may share a cell, so a full grid is not demanded
      // there.
      if (diff != 1) {
        EXPECT_TRUE(puzzle.isPuzzleFull());
      }
    }
  }
}

TEST_F(FixedPuzzleTest, TheSameRecipeAndSourceGiveTheSameGrid) {
  const PuzzleParameters recipe = Recipe({"GATO", "PERRO", "RATÓN", "LORO"}, kAllDirections, 0, 77);
  for (const bool own : {true, false}) {
    PuzzleCreator::NoMainThread = own;
    // With own off, a build draws from the shared generator as it stands. It needs the same state
    // before each build, or the second would go on from where the first stopped.
    engine::Random::Shared() = engine::Random(5);
    const FixedPuzzle first = Build(recipe);
    engine::Random::Shared() = engine::Random(5);
    const FixedPuzzle second = Build(recipe);
    EXPECT_EQ(*first.Grid(), *second.Grid()) << own;
    EXPECT_EQ(engine::ToJson(first.raw_words), engine::ToJson(second.raw_words));
  }
}

TEST_F(FixedPuzzleTest, AutomaticSizeStartsFromTheLongestWordAndItsConcentration) {
  // 25 letters over 6 * 6: no margin; 44 over 4 * 4: the largest.
  const FixedPuzzle loose = Build(Recipe({"ABCDEF", "GHIJK", "LMNOP", "QRSTU", "VWXY"}, 1, 0, 3));
  EXPECT_EQ(loose.Size(), 6);
  std::vector<std::string> dense;
  // AAAA to KKKK: eleven words without a letter in common, so none can cross another. Their
  // concentration is letters over the square of the longest word, 44 / 16 = 2.75.
  for (char c = 'A'; c < 'A' + 11; ++c) dense.push_back(std::string(4, c));
  EXPECT_FLOAT_EQ(
      FixedPuzzle::InnerWordArray(PuzzleCreator::Get_WordsByList(dense, 0)).Concentration(), 2.75f);
  // The longest word has 4 letters and the margin adds 5, hence 9.
  EXPECT_EQ(Build(Recipe(dense, 1, 0, 3)).Size(), 9);
  // A size that a word does not fit in leaves it to the words.
  const FixedPuzzle resized = Build(Recipe({"ABCDEF"}, 1, 5, 3));
  // The requested 5 is dropped to 0, which means automatic, and the six letters then decide the
  // size.
  EXPECT_EQ(resized.FixedSize, 0);
  EXPECT_EQ(resized.Size(), 6);
  // A requested size is kept even above Build's default maxSize of 12, which limits only the
  // automatic size.
  EXPECT_EQ(Build(Recipe({"ABC"}, 1, 20, 3)).Size(), 20);
}

TEST_F(FixedPuzzleTest, OneDirectionGivesWordsThatShareNoCell) {
  for (int seed = 1; seed <= 20; ++seed) {
    const FixedPuzzle puzzle = Build(Recipe({"CASA", "ASA", "SACO", "OCA", "COSA"}, 1, 0, seed));
    ExpectSound(puzzle);
    EXPECT_EQ(puzzle.Cruces_totales, 0);
    // Flag 1 is the direction (1, 0): X grows along the row. Parallel words could share a cell
    // only by lying on one line, hence no crossings above.
    for (const auto& word : puzzle.raw_words.Array()) EXPECT_EQ(word.Direction, IntVector(1, 0));
  }
}

TEST_F(FixedPuzzleTest, AWordNeverLiesAlongAnotherWord) {
  // CASA fills a row; ASA would match it from (1, y) forwards or from (3, y) backwards.
  for (const int diff : {1, 10001}) {
    for (int seed = 1; seed <= 30; ++seed) {
      const FixedPuzzle puzzle = Build(Recipe({"CASA", "ASA"}, diff, 4, seed));
      const auto& words = puzzle.raw_words.Array();
      // Fullness comes first, because the position of a word that was not placed would make the
      // next comparison meaningless.
      ASSERT_TRUE(puzzle.isPuzzleFull());
      // Both directions run along a row, so different Y values are enough to show that the words
      // do not overlap. The comparison holds whichever word comes first in the array.
      EXPECT_NE(words[0].PosInitial.Y, words[1].PosInitial.Y) << diff << " " << seed;
    }
  }
}

TEST_F(FixedPuzzleTest, APlainVowelCrossesItsAccentedFormsAndTheGridKeepsTheAccent) {
  struct Case {
    std::vector<std::string> words;
    bool full;
    const char* cell;
  };
  const Case cases[] = {
      {{"A", "Á"}, true, "Á"},      {{"Á", "A"}, true, "Á"},      {{"Á", "À"}, false, nullptr},
      {{"A", "B"}, false, nullptr}, {{"Ü", "U"}, false, nullptr}, {{"e", "Ê"}, true, "Ê"},
  };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 4; ++seed) {
      // On a 1 * 1 grid both one-letter words need the same cell, so the grid is full exactly when
      // the two letters may cross.
      const FixedPuzzle puzzle = Build(Recipe(c.words, 11, 1, seed));
      ASSERT_EQ(puzzle.isPuzzleFull(), c.full) << c.words[0] << c.words[1];
      if (c.full) {
        // The accented form stays visible whichever of the two words is listed first.
        EXPECT_EQ((*puzzle.Grid())[0][0], c.cell);
        EXPECT_EQ(puzzle.Cruces_totales, 1);
      }
    }
  }
}

// Two letters cross when they are equal or when one is a plain vowel and the other an accented
// form of it. Two different accents do not cross, Ñ is no form of N, and Ü is outside the vowel
// set.
TEST_F(FixedPuzzleTest, VowelRules) {
  EXPECT_TRUE(FixedPuzzle::CruzaSimilares(U'A', U'Á'));
  EXPECT_TRUE(FixedPuzzle::CruzaSimilares(U'á', U'a'));
  EXPECT_TRUE(FixedPuzzle::CruzaSimilares(U'Ñ', U'Ñ'));
  EXPECT_FALSE(FixedPuzzle::CruzaSimilares(U'Á', U'À'));
  EXPECT_FALSE(FixedPuzzle::CruzaSimilares(U'A', U'É'));
  EXPECT_FALSE(FixedPuzzle::CruzaSimilares(U'N', U'Ñ'));
  EXPECT_TRUE(FixedPuzzle::isVowel(U'Û'));
  EXPECT_FALSE(FixedPuzzle::isVowel(U'Ü'));
  EXPECT_FALSE(FixedPuzzle::isNormalVowel(U'É'));
  // Known vowels, plain or accented, become plain lower-case letters and the rest keeps its case,
  // so both Á and A turn into a. Ã, Ü and Ç are not in the set and stay.
  EXPECT_EQ(FixedPuzzle::ToNormalVowels("CÁSA"), "CaSa");
  EXPECT_EQ(FixedPuzzle::ToNormalVowels("ÉTÉ ÃO ÜÇ"), "eTe Ão ÜÇ");
}

TEST_F(FixedPuzzleTest, DirectionSets) {
  // Read as binary, 101111 is 32 + 8 + 4 + 2 + 1 = 47.
  const auto directionsOf = [](int diff) { return Build(Recipe({"AB"}, diff, 0, 1)).dificulty(); };
  EXPECT_EQ(directionsOf(101111), 47);
  EXPECT_EQ(directionsOf(111111111), 511);
  EXPECT_TRUE(TakeLog().empty());
  // The digit 2 is no binary flag, so the whole value gives way to the default 15, the four lowest
  // flags, and a message is logged each time the value is read.
  EXPECT_EQ(directionsOf(102), 15);
  EXPECT_THAT(TakeLog(), testing::AllOf(testing::SizeIs(2),  // building, then asking
                                        testing::Each(HasSubstr("usamos dificultad por defecto"))));
  const FixedPuzzle eight = Build(Recipe({"ABCD", "EFGH", "IJKL"}, 111111111, 0, 1));
  ExpectSound(eight);
  // No flag at all is not replaced by the default: with a word to place it throws.
  EXPECT_THROW(Build(Recipe({"AB"}, 0, 0, 1)), std::invalid_argument);
}

TEST_F(FixedPuzzleTest, WithoutWordsTheGridIsFullAtOnce) {
  // The direction value 0 throws when there is a word to place, but with an empty list it does no
  // harm.
  const FixedPuzzle puzzle = Build(Recipe({}, 0, 0, 1));
  EXPECT_TRUE(puzzle.isPuzzleFull());
  EXPECT_EQ(puzzle.Size(), 1);
  EXPECT_EQ(puzzle.AmountOfOkWords(), 0);
}

TEST_F(FixedPuzzleTest, AWordThatFitsNowhereLeavesTheGridPartlyFilled) {
  const FixedPuzzle puzzle = Build(Recipe({"SOL", "ABCDEFGHIJKLMN", "MAR"}, 1111, 0, 9));
  EXPECT_FALSE(puzzle.isPuzzleFull());
  // Automatic sizing stops at Build's maxSize of 12, so the fourteen-letter word has no line long
  // enough, even on a diagonal, which has no more cells than a row.
  EXPECT_EQ(puzzle.Size(), 12);
  ExpectSound(puzzle);
}

TEST_F(FixedPuzzleTest, ARestoredBuilderHasNoGrid) {
  const FixedPuzzle built = Build(Recipe({"CASA", "PERRO"}, 11, 0, 4));
  const auto restored = engine::FromJson<FixedPuzzle>(engine::ToJson(built));
  // Serialising keeps the words, the original words and the crossings but not the grid, so code
  // that takes Grid() from a restored puzzle must expect null.
  EXPECT_EQ(restored.Grid(), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Error rebuilding Grid!")));
  EXPECT_EQ(engine::ToJson(restored.raw_words), engine::ToJson(built.raw_words));
  EXPECT_EQ(restored.originalWords, built.originalWords);
  EXPECT_EQ(restored.Cruces_totales, built.Cruces_totales);
}

TEST_F(FixedPuzzleTest, TheShuffleDrawsOnceForEachPlaceButTheLast) {
  for (const int count : {0, 1, 2, 5}) {
    std::vector<int> list(count);
    std::vector<std::pair<int, int>> draws;
    // The callback stands in for the generator, with an exclusive end, so end - 1 is the highest
    // legal answer. For five entries the ranges are (0, 5), (1, 5), (2, 5) and (3, 5). One draw
    // more or less would shift all later draws from the same generator.
    FixedPuzzle::Shuffle(list, [&](int min, int end) {
      draws.emplace_back(min, end);
      return end - 1;
    });
    EXPECT_EQ(std::ssize(draws), std::max(count - 1, 0));
    for (int i = 0; i < std::ssize(draws); ++i) EXPECT_EQ(draws[i], std::pair(i, count));
  }
}

TEST_F(FixedPuzzleTest, WordArrays) {
  FixedPuzzle::InnerWordArray array(std::vector<FixedPuzzle::InnerWord>{{false, "SOL", false},
                                                                        {false, "CAMIÓN", false},
                                                                        {false, "MAR", true},
                                                                        {false, "NIÑO", false}});
  // Letters are counted, not bytes: CAMIÓN has 6 letters but takes 7 bytes in UTF-8.
  EXPECT_EQ(array.LongestWordLength(), 6);
  // 3 + 6 + 3 + 4 = 16 letters over 6 * 6.
  EXPECT_FLOAT_EQ(array.Concentration(), 16.0f / 36);
  EXPECT_FALSE(array.ContainsEmptyString());
  // Index 4 is one past the end, so nothing is removed and the answer is false.
  EXPECT_FALSE(array.RemoveAt(4));
  array.OrderByLength_Descending();
  std::vector<std::string> order;
  for (const auto& word : array.Array()) order.push_back(word.Value);
  // SOL stays ahead of MAR: words of equal length keep their order.
  EXPECT_THAT(order, ElementsAre("CAMIÓN", "NIÑO", "SOL", "MAR"));
  EXPECT_TRUE(array.RemoveAt(0));
  array.Add({false, "", false});
  EXPECT_TRUE(array.ContainsEmptyString());
  EXPECT_EQ(FixedPuzzle::InnerWordArray().LongestWordLength(), 0);
  // An empty array answers 0 instead of dividing by its longest length of 0.
  EXPECT_EQ(FixedPuzzle::InnerWordArray().Concentration(), 0);
  EXPECT_EQ((FixedPuzzle::RestrictedRandomPosition2D{1, 4, 0, 2}.GetCount(1)), 7);
}

TEST_F(FixedPuzzleTest, OnlyAWordInsideALongerOneOnItsLineCountsAsInside) {
  for (int seed = 1; seed <= 10; ++seed) {
    const FixedPuzzle puzzle = Build(Recipe({"CASA", "ASA", "MESA"}, 11, 0, seed));
    // CASA contains the letters of ASA, but the builder keeps them off a common line, so none of
    // the three counts as inside another.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(puzzle.isWordInAnotherWord(i));
  }
  // An index beyond the list answers false instead of failing.
  EXPECT_FALSE(Build(Recipe({"CASA"}, 1, 0, 1)).isWordInAnotherWord(5));
}

}  // namespace
}  // namespace game
