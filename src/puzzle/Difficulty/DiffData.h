#pragma once

#include <string>
#include <vector>

#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A rung of the ladder: the recipe of that name applies from `Level` on.
struct DiffBlock {
  std::string Block_Name;
  /// Not stored: a look-up fills it in.
  std::string Language;
  int Level = 0;

  DiffBlock() = default;
  DiffBlock(std::string blockName, std::string language, int level)
      : Block_Name(std::move(blockName)), Language(std::move(language)), Level(level) {}
  DiffBlock(const DiffBlock&) = default;
  DiffBlock& operator=(const DiffBlock&) = default;

  void ListFields(engine::FieldList& list) {
    list("Block_Name", Block_Name);
    list("Level", Level);
  }
};

/// The ladder of one language; that of "UN" is for all that have none.
struct DiffLangSet {
  std::string Language;
  std::vector<DiffBlock> Blocks;

  void ListFields(engine::FieldList& list) {
    list("Language", Language);
    list("Blocks", Blocks);
  }
};

/// Difficulty by level number, and the recipes that the ladders name.
struct DiffData final : KeyedModel<DiffData> {
  static constexpr auto RC_KEY = "DIFFICULTY_DATA_2";

  std::vector<DiffLangSet> LangSets;
  std::vector<PuzzleParameters> PuzzleParams;

  void ListFields(engine::FieldList& list) {
    list("LangSets", LangSets);
    list("PuzzleParams", PuzzleParams);
  }
};

}  // namespace game
