#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A share of a puzzle's words and the lengths that they may have, written "0.6[5|4]".
struct DistributionSizeItem {
  static constexpr char GROUP_SEPARATOR = '[';
  static constexpr char WORD_LENGTH_SEPARATOR = '|';
  static constexpr auto GROUP_FINISHER = "]";

  /// In the order written.
  std::vector<int> wordLengths;
  /// A weight; within a group the weights are brought to sum 1.
  float distribution = 0;

  DistributionSizeItem(float chance, std::vector<int> lengths)
      : wordLengths(std::move(lengths)), distribution(chance) {}

  /// Nothing, with the error logged, if the text cannot be read.
  static std::optional<DistributionSizeItem> Deserialize(std::string_view text);
  std::string ToString() const;
};

/// How the words of one grid size are shared among lengths: items joined by ';'.
struct DistributionSizeGroup {
  static constexpr char GROUP_SEPARATOR = ';';

  /// The items as text; the only stored member.
  std::vector<std::string> wordGroups;
  /// The items read from `wordGroups`, in their order, leaving out those that cannot be read.
  std::vector<DistributionSizeItem> wordGroups_class;

  DistributionSizeGroup() = default;
  /// Keeps the texts as they are and reads the items from them.
  explicit DistributionSizeGroup(std::vector<std::string> texts);
  /// Writes the texts from the items.
  explicit DistributionSizeGroup(std::vector<DistributionSizeItem> items);

  /// Splits at ';', keeping empty pieces, which are reported.
  static DistributionSizeGroup Deserialize(std::string_view text);
  std::string ToString() const;

  /// Brings the weights to sum 1, unless their sum is not a positive number.
  void FixDistribution();
  /// The word groups for `amount` words. The counts are rounded and each item has at least one, so
  /// the total may fall short of `amount`; if it passes it, words are taken off at random, with a
  /// generator of its own. Empty for no words, no items, or weights that are negative or do not
  /// add up to a positive number.
  std::vector<PuzzleParameters::WordGroup> Resolve(int amount) const;

  /// The generator's next value, with one that is nearly 1 made exactly 1.
  static float NextFloat(engine::Random& random);

  void ListFields(engine::FieldList& list) { list("wordGroups", wordGroups); }
  void BeforeWrite();
  void AfterRead();
};

/// Word lengths by grid size. An absent size has a built-in group; an empty group has no words.
struct GeneratorConfig final : KeyedModel<GeneratorConfig> {
  static constexpr auto RC_KEY = "GENERATOR_CONFIG_2";

  /// The word groups for `amount` words: those of `groupSerialized` when it is not empty, else
  /// those of the grid size in the model now in force.
  static std::vector<PuzzleParameters::WordGroup> ResolveAmount(const std::string& groupSerialized,
                                                                int size, int amount);
  /// Those of `group`, or without one those of the grid size in the model now in force.
  static std::vector<PuzzleParameters::WordGroup> ResolveAmount(const DistributionSizeGroup* group,
                                                                int size, int amount);
  static std::vector<PuzzleParameters::WordGroup> ResolveAmount(int size, int amount);

  /// Sizes 3 to 11 take the model's group, or the built-in one, which the model then keeps. Other
  /// sizes get a group made from the size.
  DistributionSizeGroup GetDistributionGroupBySize(int size);

  std::optional<DistributionSizeGroup> size3, size4, size5, size6, size7, size8, size9, size10,
      size11;

  void ListFields(engine::FieldList& list) {
    list("size3", size3);
    list("size4", size4);
    list("size5", size5);
    list("size6", size6);
    list("size7", size7);
    list("size8", size8);
    list("size9", size9);
    list("size10", size10);
    list("size11", size11);
  }
};

}  // namespace game
