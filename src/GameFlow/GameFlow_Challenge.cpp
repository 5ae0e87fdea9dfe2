#include "GameFlow/GameFlow_Challenge.h"

#include "gameplay/Session/LevelSession.h"

namespace game {

// Placeholders until the challenge flow is built: its buttons lead nowhere.
GameFlow_Challenge* GameFlow_Challenge::i() { return nullptr; }
std::shared_ptr<LevelSession>& GameFlow_Challenge::ChallengeSession() {
  static std::shared_ptr<LevelSession> none;
  return none;
}
void GameFlow_Challenge::Initialize() {}
void GameFlow_Challenge::LoadSession() {}
void GameFlow_Challenge::FinishSession(bool) {}
void GameFlow_Challenge::SessionDispose() {}
void GameFlow_Challenge::SessionDiscard(bool) {}
void GameFlow_Challenge::MergeSessionToProfile() {}
void GameFlow_Challenge::StoreSession() {}
void GameFlow_Challenge::SaveAndQuit() {}
void GameFlow_Challenge::GoToChallenge(int, int, LoadingMode) {}
void GameFlow_Challenge::BackToCalendar(bool) {}
void GameFlow_Challenge::ChangeSceneToCalendarScene() {}
void GameFlow_Challenge::ChallengeButtonClicked() {}
void GameFlow_Challenge::ChallengeButton_Menu_Clicked() {}
bool GameFlow_Challenge::IsTodayChallengeBeated() { return false; }
bool GameFlow_Challenge::IsChallengeBeated(int, int) { return false; }
bool GameFlow_Challenge::isCalendarScene() { return false; }
int GameFlow_Challenge::GetAmountOfCalendarGamesWon() { return 0; }
int GameFlow_Challenge::GetAmountOfCalendarGamesWon_unique() { return 0; }

}  // namespace game
