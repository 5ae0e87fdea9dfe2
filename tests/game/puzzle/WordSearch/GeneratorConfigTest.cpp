/*
 * Checks how an amount of words is shared out among groups of word lengths. Text such as
 * "1[3];3[5|4]" is parsed into weighted items, the weights are scaled to a sum of 1, each share of
 * the amount is rounded, and surplus words are taken off at random. An empty distribution falls
 * back on the groups for the grid size, which are built in or derived from the size itself. The
 * tests go from the final counts back to the parsing and then to the stored form of the model.
 */
#include <fmt/format.h>

#include <set>

#include "game/GameTest.h"
#include "puzzle/WordSearch/GeneratorConfig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WordGroup = PuzzleParameters::WordGroup;

/// Lengths and counts, as one text per group: "5|4x2".
std::vector<std::string> Shape(const std::vector<WordGroup>& groups) {
  std::vector<std::string> shape;
  for (const WordGroup& group : groups) {
    shape.push_back(fmt::format("{}x{}", fmt::join(group.WordsLength, "|"), group.AmountOfWords));
  }
  return shape;
}

int Total(const std::vector<WordGroup>& groups) {
  int total = 0;
  for (const WordGroup& group : groups) total += group.AmountOfWords;
  return total;
}

class GeneratorConfigTest : public GameTest {};

// Each share is rounded by itself, so the sum can miss the amount. Size 6 has weights 0.1, 0.6 and
// 0.3: for 14 words the shares 1.4, 8.4 and 4.2 give 1, 8 and 4.
TEST_F(GeneratorConfigTest, CountsAreRoundedToEvenAndNeverBelowOne) {
  const struct {
    std::string distribution;
    int size, amount;
    std::vector<std::string> shape;
  } cases[] = {
      // 0.5 rounds down to 0 and is raised to 1; 4.5 rounds to 4.
      {"", 4, 5, {"4x1", "3x4"}},
      // 13 words where 14 were asked: none is ever added.
      {"", 6, 14, {"6x1", "5|4x8", "3x4"}},
      {"", 3, 7, {"3x7"}},
      {"2[5];2[4]", 6, 4, {"5x2", "4x2"}},
      // A recipe's own distribution counts for every size.
      {"1[4]", 9, 3, {"4x3"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Shape(GeneratorConfig::ResolveAmount(each.distribution, each.size, each.amount)),
              each.shape)
        << each.distribution << " size " << each.size;
  }
}

TEST_F(GeneratorConfigTest, SurplusWordsAreTakenOffUntilTheAmountIsMet) {
  // Size 6 for 6 words counts 1, 4 and 2: one comes off, from any group, so sometimes the
  // six-letter group goes.
  std::set<std::vector<std::string>> seen;
  // The group that loses a word is picked at random, so it takes many rounds for all three
  // outcomes to turn up in the set.
  for (int round = 0; round < 300; ++round) {
    const auto groups = GeneratorConfig::ResolveAmount("", 6, 6);
    ASSERT_EQ(Total(groups), 6);
    seen.insert(Shape(groups));
  }
  // A group whose count falls to zero is left out of the answer, not listed as 6x0.
  EXPECT_THAT(seen, testing::UnorderedElementsAre(ElementsAre("5|4x4", "3x2"),
                                                  ElementsAre("6x1", "5|4x3", "3x2"),
                                                  ElementsAre("6x1", "5|4x4", "3x1")));

  // Size 7 gives each of its four groups one word, so for 3 words one group is missing.
  for (int round = 0; round < 20; ++round) {
    const auto groups = GeneratorConfig::ResolveAmount("", 7, 3);
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(Total(groups), 3);
  }
}

TEST_F(GeneratorConfigTest, WeightsThatCannotBeSharedGiveNoWords) {
  // The first pair sums to 0 and cannot be scaled, the second has a negative weight although its
  // sum is 1, and 3e38 + 3e38 exceeds the largest float, about 3.4e38.
  for (const std::string distribution : {"0[3];0[4]", "-1[3];2[4]", "3e38[3];3e38[4]"}) {
    EXPECT_THAT(GeneratorConfig::ResolveAmount(distribution, 6, 5), IsEmpty()) << distribution;
  }
  // Without a positive amount the minimum of one word for each group does not apply.
  EXPECT_THAT(GeneratorConfig::ResolveAmount("1[3]", 6, 0), IsEmpty());
  EXPECT_THAT(GeneratorConfig::ResolveAmount("1[3]", 6, -4), IsEmpty());
  EXPECT_THAT(DistributionSizeGroup(std::vector<std::string>{}).Resolve(5), IsEmpty());
}

TEST_F(GeneratorConfigTest, AnItemThatCannotBeReadIsReportedAndLeftOut) {
  const std::string check = "\nRevisa GENERATOR_CONFIG_2";
  const std::string cannot = "WordGroup No puede ser deserializado, error: ";
  // An empty error marks a text that must parse. A missing or doubled closing bracket, blanks
  // around the weight and a comma between thousands are accepted. Empty brackets count as one
  // unreadable length, hence index 0, and for "4|x|6" the index points at the x.
  const struct {
    std::string text, error;
  } cases[] = {
      {"0.5[]", "wordLength[0] no se puede parsear"},
      {"0.5[4|x|6]", "wordLength[1] no se puede parsear"},
      {"0.5(4)", "le falta ["},
      {"half[4]", "chance no se puede parsear"},
      {"0.5[4", ""},
      {" 0.5 [4]", ""},
      {"1,000.5[4]]", ""},
  };
  for (const auto& each : cases) {
    const auto item = DistributionSizeItem::Deserialize(each.text);
    if (each.error.empty()) {
      ASSERT_TRUE(item) << each.text;
      EXPECT_THAT(item->wordLengths, ElementsAre(4));
      EXPECT_THAT(TakeLog(), IsEmpty());
    } else {
      EXPECT_FALSE(item) << each.text;
      EXPECT_THAT(TakeLog(), ElementsAre(cannot + each.error + check));
    }
  }
  EXPECT_FLOAT_EQ(DistributionSizeItem::Deserialize(" 0.5 [4]")->distribution, 0.5f);
  EXPECT_FLOAT_EQ(DistributionSizeItem::Deserialize("1,000.5[4]")->distribution, 1000.5f);
  EXPECT_EQ(DistributionSizeItem(0.3f, {6, 5, 4}).ToString(), "0.3[6|5|4]");

  // The blank item between the semicolons is reported and dropped, yet the group's text still
  // repeats the input as it was given. The weights 1 and 3 are divided by their sum 4, giving 0.25
  // and 0.75.
  const auto group = DistributionSizeGroup::Deserialize("1[3];;3[5|4]");
  EXPECT_THAT(TakeLog(), ElementsAre(cannot + "le falta [" + check));
  EXPECT_EQ(group.ToString(), "1[3];;3[5|4]");
  ASSERT_EQ(group.wordGroups_class.size(), 2u);
  EXPECT_FLOAT_EQ(group.wordGroups_class[0].distribution, 0.25f);
  EXPECT_THAT(group.wordGroups_class[1].wordLengths, ElementsAre(5, 4));
}

TEST_F(GeneratorConfigTest, SizesBeyondTheConfiguredOnesGetAGroupMadeFromTheSize) {
  GeneratorConfig config;
  const auto texts = [&](int size) {
    std::vector<std::string> result;
    for (const auto& item : config.GetDistributionGroupBySize(size).wordGroups_class) {
      // Scaling by 1000 shows more digits of each normalised weight: 0.1 / 3.58 is about
      // 0.02793296 and prints as 27.93296.
      result.push_back(DistributionSizeItem(item.distribution * 1000, item.wordLengths).ToString());
    }
    return result;
  };
  // Raw 0.1, 0.2, 0.4, 0.8, 1.6 and 0.48, out of 3.58.
  EXPECT_THAT(texts(12), ElementsAre("27.93296[12|11]", "55.86592[10|9]", "111.7318[8|7]",
                                     "223.4637[6|5]", "446.9274[4|3]", "134.0782[2|1]"));
  // A lone group takes the whole weight whatever its raw value. Lengths are paired downwards from
  // the size, and size 1 leaves a single length.
  EXPECT_THAT(texts(2), ElementsAre("1000[2|1]"));
  EXPECT_THAT(texts(1), ElementsAre("1000[1]"));
  EXPECT_THAT(texts(0), IsEmpty());
  EXPECT_THAT(texts(-3), IsEmpty());
  // Asking for other sizes does not fill in the entry for size 3.
  EXPECT_FALSE(config.size3);
}

TEST_F(GeneratorConfigTest, TheModelKeepsTheBuiltInGroupsItHandsOutAndStoresThemNormalised) {
  auto config = engine::FromJson<GeneratorConfig>(
      R"({"size5": {"wordGroups": ["1[5]", "3[4|3]"]}, "size7": {"wordGroups": []}})");
  // A group that was read in prints its raw weights here, although the stored form below holds
  // 0.25 and 0.75.
  EXPECT_EQ(config.GetDistributionGroupBySize(5).ToString(), "1[5];3[4|3]");
  // An empty list counts as configured, so size 7 yields no words instead of falling back on its
  // built-in groups.
  EXPECT_THAT(config.GetDistributionGroupBySize(7).Resolve(6), IsEmpty());
  // Size 6 is missing from the input, so this call puts the built-in group into the model. That is
  // why it appears in the JSON below, while sizes nobody asked for stay null.
  EXPECT_EQ(config.GetDistributionGroupBySize(6).ToString(), "0.1[6];0.6[5|4];0.3[3]");
  EXPECT_EQ(engine::ToJson(config),
            R"({"size3":null,"size4":null,"size5":{"wordGroups":["0.25[5]","0.75[4|3]"]},)"
            R"("size6":{"wordGroups":["0.1[6]","0.6[5|4]","0.3[3]"]},"size7":{"wordGroups":[]},)"
            R"("size8":null,"size9":null,"size10":null,"size11":null})");
}

}  // namespace
}  // namespace game
