#include "puzzle/Difficulty/AlgDiff.h"

#include "core/Trace.h"

namespace game {

// Replaced by the difficulty ladders.
PuzzleParameters AlgDiff::GetPuzzleParametersByName(const std::string& Diff_Block,
                                                    const std::string&, std::optional<int>) {
  Trace::LogError("PuzzleParameters not found: " + Diff_Block);
  return PuzzleParameters::DefaultParameters();
}

}  // namespace game
