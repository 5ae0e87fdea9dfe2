/*
 * Checks number parsing, with the errors it logs, and text search by code point.
 */
#include "core/Extensions/Texts.h"
#include "game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using TextsTest = GameTest;

TEST_F(TextsTest, ReadsAListOfNumbers) {
  EXPECT_THAT(Extensions::SplitIntoInts("3, +10 ,-2147483648", ','), ElementsAre(3, 10, INT_MIN));
}

TEST_F(TextsTest, AListOfNumbersEndsWithOneErrorAtItsFirstBadPiece) {
  // An empty piece is bad, so a closing separator brings an error after both numbers are kept;
  // 2147483648 is one above the largest int. The braces must reach the message as they stand.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"3;x;25", {3}}, {"", {}}, {"3;10;", {3, 10}}, {"1;2147483648;y", {1}}, {"{0};1", {}}};
  for (const auto& [text, numbers] : cases) {
    EXPECT_EQ(Extensions::SplitIntoInts(text, ';'), numbers) << text;
    EXPECT_THAT(TakeLog(),
                ElementsAre(StartsWith("Error al Deserializar " + text + " ¿lleva ;? Error: ")));
  }
}

TEST_F(TextsTest, FindsMatchesByCodePointWithoutOverlap) {
  // Index 2 would overlap the match at 1. Counted in UTF-8 bytes the first match would be at 2, as
  // Ё takes two bytes.
  EXPECT_EQ(Extensions::AllIndexesOf("ЁЖЖЖ ЖЖ", "ЖЖ"), std::vector({1, 5}));
  EXPECT_EQ(Extensions::AllIndexesOf("abc", "x"), std::vector<int>());
  EXPECT_EQ(Extensions::AllIndexesOf("abc", ""), std::nullopt);
}

}  // namespace
}  // namespace game
