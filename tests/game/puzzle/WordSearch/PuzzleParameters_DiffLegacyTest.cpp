/*
 * Covers the older recipe text, such as B03(8,(7,1),100,1.5,1111): name, grid size, words with
 * hidden words, weight, time multiplier and directions, with an optional distribution at the end.
 * Deserialize accepts several spellings of the same values, while ToString writes a single full
 * form that must read back to an equal recipe. Unreadable values throw with their position, and
 * odd direction digits are merely logged. The last test turns such a recipe into the current kind,
 * which keeps the old one inside it.
 */
#include <locale>
#include <stdexcept>

#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using PuzzleParameters_DiffLegacyTest = GameTest;
using Legacy = PuzzleParameters_DiffLegacy;

/// Writes numbers as a German phone would: 1,5.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte 3 groups digits by threes, so under this locale a plain stream would write 1111 as
  // 1.111 and spoil the directions as well as the decimals.
  std::string do_grouping() const override { return "\3"; }
};

void ExpectRecipe(const Legacy& recipe, const Legacy& expected) {
  EXPECT_EQ(recipe.Block_Name, expected.Block_Name);
  EXPECT_EQ(recipe.GridSize, expected.GridSize);
  EXPECT_EQ(recipe.AmountOfWords, expected.AmountOfWords);
  EXPECT_EQ(recipe.Puzzle_Diff, expected.Puzzle_Diff);
  EXPECT_EQ(recipe.Hidden, expected.Hidden);
  EXPECT_EQ(recipe.Weight, expected.Weight);
  // The multiplier passes through decimal text, so a few units in the last place are tolerated.
  EXPECT_FLOAT_EQ(recipe.TimeMultiplier, expected.TimeMultiplier);
  EXPECT_EQ(recipe.WordDistribution, expected.WordDistribution);
}

TEST_F(PuzzleParameters_DiffLegacyTest, ReadsEveryFormOfTheText) {
  const struct {
    const char* text;
    // The constructor wants name, size, words, directions, hidden, weight, multiplier and
    // distribution, which is not the order of the text.
    Legacy expected;
  } cases[] = {
      {"B03(8,(7,1),100,1.5,1111)", {"B03", 8, 7, 1111, 1, 100, 1.5F, ""}},
      {"B1(6,5,100,1,2)", {"B1", 6, 5, 11111111, 0, 100, 1, ""}},
      {"B1(6,(5,2),100,1,(1,0,1,1))", {"B1", 6, 5, 1011, 2, 100, 1, ""}},
      {"B1(6,(5),100,1,0)", {"B1", 6, 5, 1111, 0, 100, 1, ""}},
      {"B1(6,5,100,1,1)", {"B1", 6, 5, 111111, 0, 100, 1, ""}},
      {"B2(7,(6,0),50,1,1111,0.5[5|4];0.5[3])", {"B2", 7, 6, 1111, 0, 50, 1, "0.5[5|4];0.5[3]"}},
      // The closing parenthesis may be missing.
      {"B2(7,6,50,1,1", {"B2", 7, 6, 111111, 0, 50, 1, ""}},
      // The zeros that writing pads with are cut, and so is a value's own last zero.
      {"B3(9,(8,2),75,0.25,10111100)", {"B3", 9, 8, 101111, 2, 75, 0.25F, ""}},
      {"B3(9,8,75,1e-1,1110)", {"B3", 9, 8, 111, 0, 75, 0.1F, ""}},
      // The name is taken as it stands, and blanks around the numbers are allowed.
      {" X (5, 4 ,10, 2 , 1111 )", {" X ", 5, 4, 1111, 0, 10, 2, ""}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // As directions, 0, 1 and 2 are shorthands for 1111, 111111 and 11111111. A bracketed list is
    // joined, so (1,0,1,1) gives 1011, and a word count without a second number means that none
    // are hidden.
    ExpectRecipe(Legacy::Deserialize(text), expected);
  }
}

TEST_F(PuzzleParameters_DiffLegacyTest, WritesTheTextThatReadsBack) {
  const Legacy b03("B03", 8, 7, 1111, 1, 100, 1.5F, "");
  // Directions are padded with zeros on the right to eight digits, so 1111 becomes 11110000.
  EXPECT_EQ(b03.ToString(), "B03(8,(7,1),100,1.5,11110000)");
  // A hidden count of 0 is still written in its bracket, and a whole multiplier has no decimal
  // point.
  EXPECT_EQ(Legacy("B", 6, 5, 101111, 0, 100, 1, "").ToString(), "B(6,(5,0),100,1,10111100)");
  EXPECT_EQ(Legacy("L", 11, 12, 11111111, 2, 7, 0.8F, "0.5[5|4];0.5[3]").ToString(),
            "L(11,(12,2),7,0.8,11111111,0.5[5|4];0.5[3])");

  // The recipe named C has directions 1. Padding writes them as 10000000, so reading cuts them
  // back to 1 and does not take them for the shorthand 1, which would give 111111.
  for (const Legacy& recipe :
       {b03, Legacy("B", 6, 5, 101111, 0, 100, 1, ""), Legacy("C", 4, 3, 1, 2, 0, 0.1F, ""),
        Legacy("D", 12, 13, 10110111, 3, 1000, 2.75F, "0.1[8];0.9[3|4]")}) {
    SCOPED_TRACE(recipe.ToString());
    ExpectRecipe(Legacy::Deserialize(recipe.ToString()), recipe);
  }
}

TEST_F(PuzzleParameters_DiffLegacyTest, DecimalsAreWrittenAndReadWithAPointInEveryLocale) {
  // The locale owns the facet made with new and deletes it when its last user goes.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = Legacy("B", 8, 7, 1111, 1, 100, 1.5F, "").ToString();
  const Legacy read = Legacy::Deserialize("B(8,(7,1),100,1.5,1111)");
  // Both conversions have run by now, so the old locale returns before the checks and does not
  // leak into later tests.
  std::locale::global(before);

  EXPECT_EQ(text, "B(8,(7,1),100,1.5,11110000)");
  EXPECT_FLOAT_EQ(read.TimeMultiplier, 1.5F);
}

TEST_F(PuzzleParameters_DiffLegacyTest, ATextThatCannotBeReadSaysWhereAndWhy) {
  const struct {
    const char* text;
    // A fragment is enough, because the common beginning is checked apart. Positions count the
    // outer values from 1. Eleven joined digits exceed what a 32-bit integer holds, hence their
    // own message.
    const char* message;
  } cases[] = {
      {"B03", "no se encuentra el primer Set de parentesis en la cadena 'B03'"},
      {"B03(8,7,100,1.5)", "faltan valores en la cadena 'B03(8,7,100,1.5)'"},
      {"B03(ocho,7,100,1.5,1111)", "posición 1 es:ocho y no consigo convertirlo en Integer"},
      {"B03(8,(7,x),100,1.5,1111)",
       "posición 2 valor compuesto:7,x valor:x y no consigo convertirlo en Integer"},
      {"B03(8,(),100,1.5,1111)", "faltan valores"},
      {"B03(8,7,cien,1.5,1111)", "posición 3 es:cien y no consigo convertirlo en Integer"},
      {"B03(8,7,100,1;5,1111)", "posición 4 es:1;5 y no consigo convertirlo en Float"},
      {"B03(8,7,100,1.5,todas)", "posición 5 es:todas y no consigo convertirlo en Integer"},
      {"B03(8,7,100,1.5,(1,1,1,1,1,1,1,1,1,1,1))",
       "posición 5 es:1,1,1,1,1,1,1,1,1,1,1 y no consigo convertirlo en Concatenación de Integers"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      Legacy::Deserialize(text);
      // Reached when nothing was thrown. An exception of another type passes the catch below and
      // fails the test too.
      ADD_FAILURE() << "it was read";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), StartsWith("PuzzleParameters_DiffLegacy: Error al deserializar, "));
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
}

TEST_F(PuzzleParameters_DiffLegacyTest, DigitsOtherThanOneAndZeroAreLoggedAndTheRestIsRead) {
  // The warning does not stop the reading: 1120 still loses its last zero and becomes 112, and 3
  // is no shorthand, so it stays 3.
  EXPECT_EQ(Legacy::Deserialize("B(6,5,100,1,1120)").Puzzle_Diff, 112);
  EXPECT_EQ(Legacy::Deserialize("B(6,5,100,1,3)").Puzzle_Diff, 3);
  const auto log = TakeLog();
  // An assertion, because the lines below index into the log.
  ASSERT_EQ(log.size(), 2);
  EXPECT_THAT(log[0], HasSubstr("WARNING al deserializar, el valor de la posición 5 es:1120 y no "
                                "consigo encontrar un valor de Binario"));
  EXPECT_THAT(log[1], HasSubstr("es:3 y no"));

  EXPECT_EQ(Legacy::Deserialize("B(6,5,100,1,101)").Puzzle_Diff, 101);
}

TEST_F(PuzzleParameters_DiffLegacyTest, BecomesARecipeOfThreeMinutesThatRemembersIt) {
  engine::Random::Shared() = engine::Random(42);
  // This twin of the shared generator tells which seed the conversion must draw.
  engine::Random expected(42);
  const Legacy legacy("B07", 9, 8, 11111111, 2, 60, 1.25F, "0.5[5|4];0.5[3]");

  const PuzzleParameters recipe = legacy.TransformToPuzzleParameters("FR");

  EXPECT_EQ(recipe.Block_Name, "B07");
  EXPECT_EQ(recipe.Language, "FR");
  EXPECT_EQ(recipe.GridSize, 9);
  EXPECT_EQ(recipe.AmountOfWords, 8);
  EXPECT_EQ(recipe.Puzzle_Diff, 11111111);
  EXPECT_EQ(recipe.Hidden, 2);
  // The time is 180 whatever the old recipe's weight of 60 and multiplier of 1.25 might suggest.
  EXPECT_EQ(recipe.Time_Seconds, 180);
  EXPECT_EQ(recipe.Mode(), GameMode::Default);
  EXPECT_EQ(recipe.Seed, expected.Next(0, 99999999));
  EXPECT_TRUE(recipe.Words.empty());
  EXPECT_EQ(recipe.wordDistribution, "0.5[5|4];0.5[3]");
  EXPECT_TRUE(recipe.isCreatedThroughLegacy());
  // The copy kept inside still carries that weight and multiplier.
  ExpectRecipe(recipe.OriginalLegacyParameters, legacy);
}

}  // namespace
}  // namespace game
