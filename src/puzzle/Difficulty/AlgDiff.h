#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/Difficulty/DiffData.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

/// Difficulty by level number: the ladders of DiffData. Each language climbs its own, or that of
/// "UN" if it has none; a rung names the recipe that applies from its level on.
class AlgDiff {
 public:
  static constexpr auto default_Lang = "UN";

  /// Builds the look-ups, and drops the ladders whenever remote configuration settles anew.
  static void Initialize();

  /// The rung of the level: of those that it has reached, the one of the greatest level; the first
  /// one if it has reached none. Its `Language` is the ladder's. defaultBlock if there is no
  /// ladder.
  static DiffBlock GetLevelDiff(int levelID, const std::string& lang);
  /// A copy of the recipe of that block, in `setLang` when it is not empty, with a fresh seed or
  /// the given one. An unknown block gives DefaultParameters, with an error.
  static PuzzleParameters GetPuzzleParametersByName(const std::string& Diff_Block,
                                                    const std::string& setLang,
                                                    std::optional<int> seed = std::nullopt);

  /// Rebuild the look-ups from Data(); the first ladder of a language and the first recipe of a
  /// name win.
  static void GenerateDiff();
  static void GeneratePuzzles();

  /// The model that the first look-up found in force, kept for the run.
  static const DiffData& Data();
  static DiffBlock defaultBlock() { return DiffBlock("B01", default_Lang, 5); }

 private:
  static void OnUpdated(bool firstUpdate);

  static inline std::shared_ptr<const DiffData> _data;
  static inline std::optional<std::map<std::string, std::vector<DiffBlock>>> dic_Levels;
  static inline std::optional<std::map<std::string, PuzzleParameters>> dic_Parameters;
  static inline bool listening_ = false;
};

}  // namespace game
