/*
 * Checks list helpers at the edges of their ranges and where equality is not plain.
 */
#include <gmock/gmock.h>

#include <memory>

#include "core/Extensions/Lists.h"

namespace game {
namespace {

using namespace Extensions;
using testing::ElementsAre;

TEST(ListsTest, ReordersOnlyWithinTheList) {
  std::vector<std::string> list{"a", "b", "c", "d"};
  SwapItems(list, 0, 3);
  // Index 4 is past the end and changes nothing, while a negative index throws.
  SwapItems(list, 1, 4);
  EXPECT_THROW(SwapItems(list, -1, 0), std::out_of_range);
  EXPECT_THAT(list, ElementsAre("d", "b", "c", "a"));

  MoveToEndOfList(list, 1);
  EXPECT_THROW(MoveToEndOfList(list, 4), std::out_of_range);
  EXPECT_THAT(list, ElementsAre("d", "c", "a", "b"));
}

TEST(ListsTest, FindsObjectsByIdentity) {
  const auto word = [] { return std::make_shared<std::string>("same"); };
  const auto a = word(), b = word(), stranger = word();
  // The three words have equal text, so a search by value would find b at 0. The stranger is left
  // out, and a gives its first place.
  EXPECT_THAT(ListOfIndexes(std::vector{a, b, a}, std::vector{b, stranger, a}), ElementsAre(1, 0));
}

TEST(ListsTest, FindsFloatsWithinATolerance) {
  // The default tolerance grows with the numbers: 0.0005 passes beside 1000 but not beside 1.
  EXPECT_TRUE(ContainsAprox({1, 1000}, 1000.0005f));
  EXPECT_FALSE(ContainsAprox({1, 1000}, 1.0005f));
  EXPECT_TRUE(ContainsAprox({1, 4}, 4.5f, 0.5f));
  EXPECT_FALSE(ContainsAprox({1, 4}, 4.75f, 0.5f));
}

}  // namespace
}  // namespace game
