/*
 * Checks a text order in which an accent matters just when the base letters tie.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Extensions/TextOrder.h"

namespace game::Extensions {
namespace {

TEST(TextOrderTest, AccentsSortWithTheirLettersAndCodePointsBreakTies) {
  std::vector<std::string> words{"ÁRBOL", "BARCO", "ARCO", "AÑO", "ANO", "ÉTÉ", "ESTE", "ZOO"};
  std::ranges::stable_sort(words, TextLess);
  EXPECT_THAT(words,
              testing::ElementsAre("ANO", "AÑO", "ÁRBOL", "ARCO", "BARCO", "ESTE", "ÉTÉ", "ZOO"));
  // Ё counts as Е, so Ж before Л decides; by code point alone ЁЖ would come before ДОМ.
  std::vector<std::string> russian{"ЖУК", "ЁЖ", "ЕЛЬ", "ДОМ"};
  std::ranges::stable_sort(russian, TextLess);
  EXPECT_THAT(russian, testing::ElementsAre("ДОМ", "ЁЖ", "ЕЛЬ", "ЖУК"));
  EXPECT_TRUE(CompareTexts("ANO", "AÑO") < 0);
  EXPECT_TRUE(CompareTexts("AÑO", "AÑO") == 0);
}

}  // namespace
}  // namespace game::Extensions
