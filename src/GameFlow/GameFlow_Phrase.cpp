#include "GameFlow/GameFlow_Phrase.h"

#include "gameplay/Session/LevelSession.h"

namespace game {

// Placeholders until the phrase game is built: no language has phrases yet.
GameFlow_Phrase* GameFlow_Phrase::i() { return nullptr; }
bool GameFlow_Phrase::isPhraseGame() { return false; }
bool GameFlow_Phrase::isCurrentLanguageSupported() { return false; }
bool GameFlow_Phrase::isLanguageSupported(const std::string&) { return false; }
std::shared_ptr<LevelSession>& GameFlow_Phrase::PhraseSession() {
  static std::shared_ptr<LevelSession> none;
  return none;
}
void GameFlow_Phrase::Initialize() {}
void GameFlow_Phrase::LoadSession() {}
void GameFlow_Phrase::FinishSession(bool) {}
void GameFlow_Phrase::SessionDispose() {}
void GameFlow_Phrase::SessionDiscard(bool) {}
void GameFlow_Phrase::MergeSessionToProfile() {}
void GameFlow_Phrase::StoreSession() {}
void GameFlow_Phrase::SaveAndQuit() {}
void GameFlow_Phrase::GoToPhraseGame(LoadingMode) {}
void GameFlow_Phrase::GoToNewPhraseGame(LoadingMode) {}
void GameFlow_Phrase::LoadPhraseGame(LoadingMode) {}
int GameFlow_Phrase::CurrentPhraseID(bool) { return 1; }
int GameFlow_Phrase::GetEndgamePhraseID() { return 1; }
int GameFlow_Phrase::GetAmountOfPhraseGamesWon() { return 0; }

}  // namespace game
