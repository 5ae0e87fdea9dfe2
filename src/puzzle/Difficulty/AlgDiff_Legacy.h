#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/Difficulty/DiffData_Legacy.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

class Profile;
struct ProfileLegacy;

/// The adaptive difficulty of normal levels. The player has a user level that rises with fast wins
/// and with the number of games, and each level draws its recipe by weight from those that the user
/// level allows; the first levels have set sizes. A slow game, or one with hints, keeps the hardest
/// of them out of the next draw. The table follows the answer to the first-level question.
class AlgDiff_Legacy {
 public:
  /// Uses this profile from now on; without one, whichever the game flow has at each call.
  static void Initialize(std::shared_ptr<Profile> profile = nullptr);

  /// The table for the player's answer: yes, no, or anything else.
  static std::shared_ptr<DiffData_Legacy> GetData();

  /// The recipe of a normal level, from `data` or the player's table. Throws std::invalid_argument
  /// if the table fails its integrity check.
  static PuzzleParameters GetLevelUsingLegacy(int levelID, const std::string& lang,
                                              std::shared_ptr<DiffData_Legacy> data = nullptr,
                                              bool launchEvent = true);
  /// What a normal level's start asks for: the same, except that a table that fails is logged and
  /// the level takes its recipe from the ladders of AlgDiff instead.
  static PuzzleParameters GetLevelOrLadder(int levelID, const std::string& lang);

  /// Remembers how the level whose recipe came from here went.
  static void InformEndLevel(int hintsUsed, int timeTaken,
                             const PuzzleParameters_DiffLegacy& originalPuzzleParameters);
  /// Gives a profile from before the adaptive difficulty a user level for the levels it has won.
  static void AdaptToV18();

  static bool CheckFirstLevel(int levelID, const DiffData_Legacy& data);
  /// Recipe 0 at the size that the table sets for that level, with the size's own word lengths.
  static PuzzleParameters CreateFirstLevel(int levelID, const std::string& lang,
                                           const DiffData_Legacy& data, bool showDebug = false);
  /// Raises the user level, at most once, before the `n`-th counted game.
  static void CheckUserLevel(int n, const DiffData_Legacy& data);
  /// The recipes that the user level may draw, from the easiest up.
  static std::vector<PuzzleParameters_DiffLegacy> GetPuzzleParametersByUserLevel(
      int userLevel, const DiffData_Legacy& data);
  /// The last game needed hints, or took longer than the table allows.
  static bool IsBadTime(const DiffData_Legacy& data, bool throwDebug);
  /// The last game was won faster than the table asks for; with null, the player's table.
  static bool isLastGameGoodTime(const DiffData_Legacy* data = nullptr);
  static bool isLastGameGoodTime(float& timeThreshold, const DiffData_Legacy* data = nullptr);
  /// One recipe drawn by weight from the shared generator; an empty one from an empty list.
  static PuzzleParameters_DiffLegacy CollapseListWeights(
      const std::vector<PuzzleParameters_DiffLegacy>& avalaiblePuzzles);
  static void LevelUp(const DiffData_Legacy& data);

  static Profile& profile();
  static ProfileLegacy& legacyProfile();

 private:
  static void OnRemoteConfigUpdated(bool) {}

  static inline std::shared_ptr<Profile> p;
  static inline bool listening_ = false;
};

}  // namespace game
