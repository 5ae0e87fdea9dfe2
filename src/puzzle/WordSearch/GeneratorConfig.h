#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// How the words of one grid size are shared among lengths.
struct DistributionSizeGroup {
  /// Each is a chance and the lengths that it covers, as in "0.6[5|4]".
  std::vector<std::string> wordGroups;

  void ListFields(engine::FieldList& list) { list("wordGroups", wordGroups); }
};

/// Word lengths by grid size. An absent size has a built-in group; an empty group has no words.
struct GeneratorConfig final : KeyedModel<GeneratorConfig> {
  static constexpr auto RC_KEY = "GENERATOR_CONFIG_2";

  /// The word groups for `amount` words: those of `groupSerialized` when it is not empty, else
  /// those of the grid size in the model now in force.
  static std::vector<PuzzleParameters::WordGroup> ResolveAmount(const std::string& groupSerialized,
                                                                int size, int amount);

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
