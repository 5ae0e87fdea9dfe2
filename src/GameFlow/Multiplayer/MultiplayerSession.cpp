/*
 * Moves a player through the stages of a match, with one LevelSession_Multiplayer for the stage at
 * hand. SetSession has to come first, since the other steps read MatchData and currentStage;
 * SetNextStage then advances, and DiscardCurrentStage drops a stage.
 */
#include "GameFlow/Multiplayer/MultiplayerSession.h"

namespace game {

namespace {

constexpr auto kGameScene = "Game";

}  // namespace

std::array<std::int32_t, 4> LevelSession_Multiplayer::CalculateScore(std::optional<bool>) const {
  return {0, 0, 0, 0};
}

void MultiplayerSession::SetSession(std::shared_ptr<game::MatchData> match,
                                    std::string tournamentID, std::string scheduleID, int startAt) {
  MatchData = std::move(match);
  tournamentID_ = std::move(tournamentID);
  scheduleID_ = std::move(scheduleID);
  currentStage = startAt;
  NewSession = false;
  currentScore = 0;
  // Last, because StartStage reads the match and the stage index set above.
  StartStage();
}

void MultiplayerSession::StartStage() {
  CurrentStageSession = std::make_shared<LevelSession_Multiplayer>();
  CurrentStageSession->StartSession(MatchData->PuzzleSignatures()->at(currentStage), kGameScene);
}

bool MultiplayerSession::SetNextStage() {
  // With three levels, stage 1 moves on to 2 and gives false; at stage 2, 3 < 3 fails, so the
  // index stays 2 and the answer is true.
  if (currentStage + 1 < MatchData->NumLevels()) {
    ++currentStage;
    StartStage();
    return false;
  }
  CurrentStageSession = std::make_shared<LevelSession_Multiplayer>();
  return true;
}

bool MultiplayerSession::IsLastStage() const { return currentStage + 1 >= MatchData->NumLevels(); }

void MultiplayerSession::DiscardCurrentStage(bool addScore) {
  if (CurrentStageSession && addScore && !CurrentStageSession->NewSession) {
    currentScore += CurrentStageSession->CalculateScore()[0];
  }
  CurrentStageSession = std::make_shared<LevelSession_Multiplayer>();
}

}  // namespace game
