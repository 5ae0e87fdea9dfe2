#pragma once

#include <memory>
#include <string>

#include "GameFlow/Multiplayer/LevelSession_Multiplayer.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "core/Saves/Data.h"

namespace game {

/// The player's side of a match: the stage being played, and what the finished stages scored.
/// Every operation expects a match to have been set, with the stage it names.
class MultiplayerSession final : public Data<MultiplayerSession> {
 public:
  /// No match has been set.
  bool NewSession = true;
  /// An index into the match's puzzle signatures.
  int currentStage = 0;
  /// Gathered over the finished stages.
  int currentScore = 0;
  /// Null until a match is set.
  std::shared_ptr<LevelSession_Multiplayer> CurrentStageSession;
  std::shared_ptr<game::MatchData> MatchData;

  std::string_view SAVE_FILE() const override { return "MPFile.dat"; }

  const std::string& TournamentID() const { return tournamentID_; }
  const std::string& ScheduleID() const { return scheduleID_; }

  /// Plays `match` from stage `startAt`.
  void SetSession(std::shared_ptr<game::MatchData> match, std::string tournamentID,
                  std::string scheduleID, int startAt);
  /// Starts the next stage; true when there is none, and the last one stays current.
  bool SetNextStage();
  bool IsLastStage() const;
  /// Leaves the current stage for a new one that is not started, banking what a started stage
  /// scored when `addScore`.
  void DiscardCurrentStage(bool addScore);

  void ListFields(engine::FieldList& list) {
    Data::ListFields(list);
    list("NewSession", NewSession);
    list("currentStage", currentStage);
    list("currentScore", currentScore);
    list("CurrentStageSession", CurrentStageSession);
    list("MatchData", MatchData);
  }

 private:
  void StartStage();

  std::string tournamentID_;
  std::string scheduleID_;
};

}  // namespace game
