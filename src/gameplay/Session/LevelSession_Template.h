#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Saves/Data.h"
#include "engine/base/Signal.h"
#include "puzzle/ScriptableBBDD/LevelParameters.h"

namespace game {

class LevelSession;

/// The level that is being played, saved so that it can be resumed.
class LevelSession_Template : public Data<LevelSession> {
 public:
  /// No start operation has run on this record yet.
  bool NewSession = true;
  /// The level has ended.
  bool FinishedSession = false;
  LevelParameters Parameters;
  /// The level is the last of its tile in the levels map.
  bool LastLevelOnTile = false;
  /// The level can no longer be won.
  bool PlayerCannotWin = false;
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;

  /// Each is told the new value when a setter changes it. Nothing listens yet.
  engine::Signal<int> OnCoinsGainedChanged;
  engine::Signal<int> OnPowerGainedChanged;
  engine::Signal<int> OnLevelChanged;
  engine::Signal<int> OnTileChanged;

  std::string_view SAVE_FILE() const override { return "SessionFile.dat"; }

  int CoinsGained() const { return coinsGained_; }
  void SetCoinsGained(int value) { Change(coinsGained_, value, OnCoinsGainedChanged); }
  int PowerGained() const { return powerGained_; }
  void SetPowerGained(int value) { Change(powerGained_, value, OnPowerGainedChanged); }
  /// Counted from the start of the tile.
  int Level() const { return level_; }
  void SetLevel(int level) { Change(level_, level, OnLevelChanged); }
  int Tile() const { return tile_; }
  void SetTile(int tile) { Change(tile_, tile, OnTileChanged); }

  void SetParameters(const LevelParameters& parameters) { Parameters = parameters; }
  /// The row {level_id, "Game", 1}.
  virtual void SetParameters(int level_id);

  virtual void StartSession(int level_id, int level, int tile, bool lastLevel);
  virtual void StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel);
  virtual void StartSession(const std::string& puzzleSignature, const std::string& sceneName);

  /// How much of the level is solved, from 0 to 1.
  virtual float ResolveBeated() const = 0;
  /// Whether the solved part reaches the game's threshold for a win.
  virtual bool PlayerWon() const;
  /// The same, as it counts for the player.
  float Beated() const { return PlayerCannotWin ? 0 : ResolveBeated(); }

  void ListFields(engine::FieldList& list) {
    Data::ListFields(list);
    list("NewSession", NewSession);
    list("FinishedSession", FinishedSession);
    list("_Parameters", Parameters);
    list("LastLevelOnTile", LastLevelOnTile);
    list("_playerCannotWin", PlayerCannotWin);
    list("_coinsGained", coinsGained_);
    list("_powerGained", powerGained_);
    list("_level", level_);
    list("_tile", tile_);
    list("_sessionStarted_binary", LevelStarted);
    list("_sessionFinished_binary", LevelFinished);
  }

 protected:
  explicit LevelSession_Template(bool saveable) : Data(saveable) {}
  /// What every start but the normal level's does first: the row {id, sceneName, 0}, no position.
  void BeginOther(int id, const std::string& sceneName);

 private:
  static void Change(int& stored, int value, engine::Signal<int>& signal) {
    if (stored == value) return;
    stored = value;
    signal.Emit(value);
  }

  int coinsGained_ = 0;
  int powerGained_ = 0;
  int level_ = 0;
  int tile_ = 0;
};

}  // namespace game
