#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A table of the adaptive difficulty. There is one for each answer to the first-level question.
struct DiffData_Legacy : RemoteConfigModel {
  static constexpr auto RC_KEY = "LEGACY_DIFFICULTY_DATA";

  /// The recipes from the easiest up, as texts and as records.
  std::optional<std::vector<std::string>> puzzleParametersPerDifficulty;
  std::optional<std::vector<PuzzleParameters_DiffLegacy>> PuzzleParameters_Legacy;
  /// For each user level, the index of the hardest recipe that it may draw. A sound table has some.
  std::vector<int> DifficultyPerUserLevel;
  /// The grid sizes of the opening levels. A sound table has this list, though it may be empty.
  std::optional<std::vector<int>> FirstLevels;
  /// These scale the times by which a win is judged fast and slow.
  float LevelUpTimeMulti = 0;
  float LevelDownTimeMulti = 0;
  /// The number of games after which the user level may rise, however they went.
  int LevelUpGameAmount = 0;
  int flag_BadTime = 0;
  int flag_Always_LevelUp = 0;

  std::string_view key() const override { return RC_KEY; }
  bool Flag_BadTime() const { return flag_BadTime > 0; }
  bool Flag_Always_LevelUp() const { return flag_Always_LevelUp > 0; }

  /// Whether levels can be drawn from it: it has its lists, recipes that all read, and a count of
  /// games of at least 1. Reads the recipes from their texts if that has not been done.
  bool CheckIntegrity();

  /// A text that cannot be read is logged with the key, and leaves the table without recipes.
  void AfterRead();
  void BeforeWrite();

  void ListFields(engine::FieldList& list) {
    list("puzzleParametersPerDifficulty", puzzleParametersPerDifficulty);
    list("PuzzleParameters_Legacy", PuzzleParameters_Legacy);
    list("difficultyPerUserLevel", DifficultyPerUserLevel);
    list("firstLevels", FirstLevels);
    list("levelUpTimeMulti", LevelUpTimeMulti);
    list("levelDownTimeMulti", LevelDownTimeMulti);
    list("levelUpGameAmount", LevelUpGameAmount);
    list("flag_BadTime", flag_BadTime);
    list("flag_Always_LevelUp", flag_Always_LevelUp);
  }
};

struct DiffData_Legacy_SI final : KeyedModel<DiffData_Legacy_SI, DiffData_Legacy> {
  static constexpr auto RC_KEY = "LEGACY_DIFFICULTY_DATA_SI";
};

struct DiffData_Legacy_NO final : KeyedModel<DiffData_Legacy_NO, DiffData_Legacy> {
  static constexpr auto RC_KEY = "LEGACY_DIFFICULTY_DATA_NO";
};

/// For everyone who answered neither yes nor no.
struct DiffData_Legacy_CANCEL final : KeyedModel<DiffData_Legacy_CANCEL, DiffData_Legacy> {
  static constexpr auto RC_KEY = "LEGACY_DIFFICULTY_DATA_CANCEL";
};

}  // namespace game
