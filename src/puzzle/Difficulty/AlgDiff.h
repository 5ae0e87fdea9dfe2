#pragma once

#include <optional>
#include <string>

#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

/// Difficulty by level number: the ladders of DiffData.
class AlgDiff {
 public:
  /// A copy of the recipe of that block, in `setLang` when it is not empty, with a fresh seed or
  /// the given one. An unknown block gives DefaultParameters, with an error.
  static PuzzleParameters GetPuzzleParametersByName(const std::string& Diff_Block,
                                                    const std::string& setLang,
                                                    std::optional<int> seed = std::nullopt);
};

}  // namespace game
