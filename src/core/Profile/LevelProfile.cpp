/*
 * Builds the entries of the player's history and lists their fields under the keys used for
 * storing them. An entry is made either from a session or from plain values. The challenge and
 * custom game entries let LevelProfile_Template fill and list the shared part, then add their own.
 * The phrase entry has no such base and repeats what it needs.
 */
#include "core/Profile/LevelProfile.h"

#include "gameplay/Session/LevelSession.h"

namespace game {
namespace {

// A session that is no longer new but not finished either was begun and then left. A new one or a
// finished one gives false.
bool WasAborted(const LevelSession& session) {
  return !session.NewSession && !session.FinishedSession;
}

}  // namespace

LevelProfile_Template::LevelProfile_Template(const LevelSession& session)
    : Beated(session.Beated()),
      LevelStarted(session.LevelStarted),
      LevelFinished(session.LevelFinished),
      LevelAborted(WasAborted(session)),
      Parameters(session.Parameters),
      Level(session.Level()),
      Tile(session.Tile()) {}

// With no session to ask, the start time is the moment of construction, the finish time is a copy
// of it, and the entry counts as not aborted.
LevelProfile_Template::LevelProfile_Template(float beated, LevelParameters parameters, int level,
                                             int tile)
    : Beated(beated), Parameters(std::move(parameters)), Level(level), Tile(tile) {}

void LevelProfile_Template::ListFields(engine::FieldList& list) {
  list("Beated", Beated);
  list("LevelAborted", LevelAborted);
  list("Parameters", Parameters);
  list("Level", Level);
  list("Tile", Tile);
  list("_sessionStarted_binary", LevelStarted);
  list("_sessionFinished_binary", LevelFinished);
}

LevelProfile_Challenge::LevelProfile_Challenge(const LevelSession& session)
    : LevelProfile_Template(session), CalLevelID(session.CalLevelID), CalYear(session.CalYear) {}

LevelProfile_Challenge::LevelProfile_Challenge(int calLevelID, int calYear, float beated,
                                               LevelParameters parameters, int level, int tile)
    : LevelProfile_Template(beated, std::move(parameters), level, tile),
      CalLevelID(calLevelID),
      CalYear(calYear) {}

// This hides the base's method and does not override it, as neither is virtual. Without the
// explicit call to the base, the shared fields would be left out.
void LevelProfile_Challenge::ListFields(engine::FieldList& list) {
  LevelProfile_Template::ListFields(list);
  list("CalLevelID", CalLevelID);
  list("CalYear", CalYear);
}

LevelProfile_CustomGame::LevelProfile_CustomGame(const LevelSession& session)
    : LevelProfile_Template(session),
      TimeObtained(session.TimeTaken),
      CustomGameDifficulty(session.CustomGameDiff) {}

LevelProfile_CustomGame::LevelProfile_CustomGame(int timeObtained, int customGameDifficulty,
                                                 float beated, LevelParameters parameters,
                                                 int level, int tile)
    : LevelProfile_Template(beated, std::move(parameters), level, tile),
      TimeObtained(timeObtained),
      CustomGameDifficulty(customGameDifficulty) {}

void LevelProfile_CustomGame::ListFields(engine::FieldList& list) {
  LevelProfile_Template::ListFields(list);
  list("TimeObtained", TimeObtained);
  list("CustomGameDifficulty", CustomGameDifficulty);
}

// The phrase's ID is taken from the session's parameters; the rest of those parameters, the level
// and the tile are not kept.
LevelProfile_Phrase::LevelProfile_Phrase(const LevelSession& session)
    : Beated(session.Beated()),
      LevelStarted(session.LevelStarted),
      LevelFinished(session.LevelFinished),
      LevelAborted(WasAborted(session)),
      TimeObtained(session.TimeTaken),
      Phrase_ID(session.Parameters.ID),
      Lang(session.Used_Lang) {}

// Lang keeps its default "EN" here, as no language is passed in.
LevelProfile_Phrase::LevelProfile_Phrase(int phraseID, int timeObtained, float beated)
    : Beated(beated), TimeObtained(timeObtained), Phrase_ID(phraseID) {}

// The start and finish times are left out, so an entry that is read back has the times of its own
// construction, not those of the game.
void LevelProfile_Phrase::ListFields(engine::FieldList& list) {
  list("Beated", Beated);
  list("LevelAborted", LevelAborted);
  list("TimeObtained", TimeObtained);
  list("Phrase_ID", Phrase_ID);
  list("Lang", Lang);
}

}  // namespace game
