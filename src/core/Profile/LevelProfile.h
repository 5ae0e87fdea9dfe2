#pragma once

#include <string>

#include "core/Time/DateTime.h"
#include "puzzle/ScriptableBBDD/LevelParameters.h"

namespace game {

class LevelSession;

/// An entry of the player's history: one level that was finished or given up.
struct LevelProfile_Template {
  /// How much of it was won, from 0 to 1.
  float Beated = 0;
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;
  bool LevelAborted = false;
  LevelParameters Parameters;
  /// Counted from the start of `Tile`.
  int Level = 0;
  int Tile = 0;

  LevelProfile_Template() = default;
  explicit LevelProfile_Template(const LevelSession& session);
  LevelProfile_Template(float beated, LevelParameters parameters, int level, int tile);

  void ListFields(engine::FieldList& list);
};

/// Of a normal level.
struct LevelProfile : LevelProfile_Template {
  using LevelProfile_Template::LevelProfile_Template;
};

struct LevelProfile_Challenge : LevelProfile_Template {
  /// The day of the year.
  int CalLevelID = -1;
  int CalYear = 2020;

  LevelProfile_Challenge() = default;
  explicit LevelProfile_Challenge(const LevelSession& session);
  LevelProfile_Challenge(int calLevelID, int calYear, float beated, LevelParameters parameters,
                         int level, int tile);

  void ListFields(engine::FieldList& list);
};

struct LevelProfile_CustomGame : LevelProfile_Template {
  /// In seconds.
  int TimeObtained = 0;
  int CustomGameDifficulty = -1;

  LevelProfile_CustomGame() = default;
  explicit LevelProfile_CustomGame(const LevelSession& session);
  LevelProfile_CustomGame(int timeObtained, int customGameDifficulty, float beated,
                          LevelParameters parameters, int level, int tile);

  void ListFields(engine::FieldList& list);
};

/// A phrase has no row in the level table, so its entry is of a class apart.
struct LevelProfile_Phrase {
  float Beated = 0;
  /// These two are not stored.
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;
  bool LevelAborted = false;
  /// In seconds.
  int TimeObtained = 0;
  int Phrase_ID = 0;
  std::string Lang = "EN";

  LevelProfile_Phrase() = default;
  explicit LevelProfile_Phrase(const LevelSession& session);
  LevelProfile_Phrase(int phraseID, int timeObtained, float beated);

  void ListFields(engine::FieldList& list);
};

}  // namespace game
