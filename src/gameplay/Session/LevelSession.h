#pragma once

#include <string>

#include "gameplay/Session/LevelSession_Template.h"

namespace game {

/// A level of this game, of any type.
class LevelSession : public LevelSession_Template {
 public:
  /// In seconds.
  int TimeTaken = 0;
  int CustomGameDiff = 0;
  /// The code of the puzzle's language.
  std::string Used_Lang;
  /// The day of the year of a daily challenge, and its year.
  int CalLevelID = 0;
  int CalYear = 0;

  explicit LevelSession(bool saveable = true) : LevelSession_Template(saveable) {}

  /// A started level that has no word left to find is solved.
  float ResolveBeated() const override { return NewSession ? 0 : 1; }

  void ListFields(engine::FieldList& list) {
    LevelSession_Template::ListFields(list);
    list("TimeTaken", TimeTaken);
    list("CustomGameDiff", CustomGameDiff);
    list("Used_Lang", Used_Lang);
    list("CalLevelID", CalLevelID);
    list("CalYear", CalYear);
  }
};

}  // namespace game
