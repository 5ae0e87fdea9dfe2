#include "GameFlow/GameFlow_CustomGame.h"

#include "gameplay/Session/LevelSession.h"

namespace game {

// Placeholders until the custom game is built: no instance exists, so nothing calls these.
GameFlow_CustomGame* GameFlow_CustomGame::i() { return nullptr; }
bool GameFlow_CustomGame::isCustomGame() { return false; }
std::shared_ptr<LevelSession>& GameFlow_CustomGame::CustomSession() {
  static std::shared_ptr<LevelSession> none;
  return none;
}
void GameFlow_CustomGame::Initialize() {}
void GameFlow_CustomGame::LoadSession() {}
void GameFlow_CustomGame::FinishSession(bool) {}
void GameFlow_CustomGame::SessionDispose() {}
void GameFlow_CustomGame::SessionDiscard(bool) {}
void GameFlow_CustomGame::MergeSessionToProfile() {}
void GameFlow_CustomGame::StoreSession() {}
void GameFlow_CustomGame::SaveAndQuit() {}
void GameFlow_CustomGame::GoToNewCustomGame(int) {}
void GameFlow_CustomGame::LoadCustomGame(LoadingMode) {}
bool GameFlow_CustomGame::isSavedCustomGameValid() { return false; }
int GameFlow_CustomGame::IsCustomGameOpen() { return -1; }
std::optional<LevelProfile_CustomGame> GameFlow_CustomGame::GetRecord(int) { return std::nullopt; }
int GameFlow_CustomGame::GetAmountOfCustomGamesWon() { return 0; }

}  // namespace game
