#pragma once

#include "core/Saves/Data.h"
#include "puzzle/ScriptableBBDD/LevelParameters.h"

namespace game {

class LevelSession;

/// The level that is being played, saved so that it can be resumed.
class LevelSession_Template : public Data<LevelSession> {
 public:
  /// No level has been started in this record.
  bool NewSession = true;
  bool FinishedSession = false;
  LevelParameters Parameters;
  bool PlayerCannotWin = false;
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;

  std::string_view SAVE_FILE() const override { return "SessionFile.dat"; }

  /// Counted from the start of the tile.
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  int Tile() const { return tile_; }
  void SetTile(int tile) { tile_ = tile; }

  /// How much of the level is solved, from 0 to 1.
  virtual float ResolveBeated() const = 0;
  /// The same, as it counts for the player.
  float Beated() const { return PlayerCannotWin ? 0 : ResolveBeated(); }

  void ListFields(engine::FieldList& list) {
    Data::ListFields(list);
    list("NewSession", NewSession);
    list("FinishedSession", FinishedSession);
    list("_Parameters", Parameters);
    list("_playerCannotWin", PlayerCannotWin);
    list("_level", level_);
    list("_tile", tile_);
    list("_sessionStarted_binary", LevelStarted);
    list("_sessionFinished_binary", LevelFinished);
  }

 protected:
  explicit LevelSession_Template(bool saveable) : Data(saveable) {}

 private:
  int level_ = 0;
  int tile_ = 0;
};

}  // namespace game
