/*
 * Checks sequences that produce their items on demand: ordered selections, number ranges, joins
 * and ranges with one position left out.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/Extensions/PermuteUtils.h"

namespace game {
namespace {

using namespace PermuteUtils;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PermuteUtilsTest, ListsSelectionsInTheOrderOfTheirPositions) {
  // Choosing none of three has one result, the empty selection; choosing four or -1 has no result.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {2, {"qp", "qr", "pq", "pr", "rq", "rp"}}, {0, {""}}, {4, {}}, {-1, {}}};
  for (const auto& [count, expected] : cases) {
    std::vector<std::string> selections;
    for (const auto& letters : Permute(std::string("qpr"), count)) {
      selections.emplace_back(letters.begin(), letters.end());
    }
    EXPECT_EQ(selections, expected) << count;
  }
}

TEST(PermuteUtilsTest, WorksOutOnlyWhatIsAskedFor) {
  // There are 50!/10! selections, far too many to list, so the first can come back only if the
  // rest are not worked out.
  auto selections = Permute(AllNumbersFromTo(1, 50), 40);
  EXPECT_EQ(*selections.begin(), ToList(AllNumbersFromTo(1, 40)));
}

TEST(PermuteUtilsTest, SequencesCombine) {
  EXPECT_THAT(ToList(AllNumbersFromTo(5, 3)), IsEmpty());
  EXPECT_THAT(ToList(AllExcept(std::vector{1, 2}, -1)), ElementsAre(1, 2));
  // Position 1 of 3, 4, 5 is the 4. The range at INT_MAX must end without counting past it, which
  // would overflow.
  EXPECT_THAT(
      ToList(Concat(AllExcept(AllNumbersFromTo(3, 5), 1), AllNumbersFromTo(INT_MAX, INT_MAX))),
      ElementsAre(3, 5, INT_MAX));
}

}  // namespace
}  // namespace game
