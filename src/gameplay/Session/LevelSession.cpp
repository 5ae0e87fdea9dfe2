#include "gameplay/Session/LevelSession.h"

// Placeholders until the level session is built.

namespace game {

void LevelSession_Template::SetParameters(int level_id) { Parameters.ID = level_id; }
void LevelSession_Template::StartSession(int, int, int, bool) { NewSession = false; }
void LevelSession_Template::StartSession(const LevelParameters&, int, int, bool) {
  NewSession = false;
}
void LevelSession_Template::StartSession(const std::string&, const std::string&) {
  NewSession = false;
}
bool LevelSession_Template::PlayerWon() const { return ResolveBeated() >= 1; }

void LevelSession::SetParameters(int level_id) { LevelSession_Template::SetParameters(level_id); }
void LevelSession::StartSession(int level_id, int level, int tile, bool lastLevel) {
  LevelSession_Template::StartSession(level_id, level, tile, lastLevel);
}
void LevelSession::StartSession(const LevelParameters& parameters, int level, int tile,
                                bool lastLevel) {
  LevelSession_Template::StartSession(parameters, level, tile, lastLevel);
}
void LevelSession::StartSession(const std::string& puzzleSignature, const std::string& sceneName) {
  LevelSession_Template::StartSession(puzzleSignature, sceneName);
}
void LevelSession::StartSession(int, int, const std::string&) {}
void LevelSession::StartSession(const RadaLinkData&, const std::string&) {}
void LevelSession::StartSession_Custom(int, const std::string&) {}
void LevelSession::StartSession_Phrase(int, const std::string&) {}
void LevelSession::AssignColors() {}
float LevelSession::ResolveBeated() const { return NewSession ? 0 : 1; }
std::vector<std::shared_ptr<Word>>& LevelSession::HiddenWordsFound() {
  static std::vector<std::shared_ptr<Word>> none;
  return puzzle ? puzzle->HiddenWordsFound : none;
}
int LevelSession::GetHiddenUnits() const {
  return puzzle ? static_cast<int>(puzzle->HiddenWordsFound.size()) : 0;
}
void LevelSession::WordSelected(const Word&) {}
CheckWordResult LevelSession::CheckThisWord(const Word& triedWord) const {
  return {CheckWord_Enum::Wrong, 0, nullptr, triedWord};
}
std::shared_ptr<Word> LevelSession::IsThisWordCorrect(const Word&) const { return nullptr; }
bool LevelSession::IsThisWordHidden(const Word&) const { return false; }
void LevelSession::CheckEndGame() {}
int LevelSession::amountOfWordsFound() const { return 0; }
bool LevelSession::endgameCheck() const { return false; }
bool LevelSession::RandomHint() { return false; }
void LevelSession::HintAtPosition(IntVector) {}
void LevelSession::FireHintTakenEvent(const std::string&) {}
int LevelSession::HintBees(int, std::function<void()>, std::function<void()>,
                           std::function<void()>) {
  return 0;
}

void LevelSession::ListFields(engine::FieldList& list) {
  LevelSession_Template::ListFields(list);
  list("puzzle", puzzle);
  list("HintsTaken", HintsTaken);
  list("TimeTaken", TimeTaken);
  list("IsGameSceneStarted", IsGameSceneStarted);
  list("CustomGameDiff", CustomGameDiff);
  list("PlayerContinuedAfterLose", PlayerContinuedAfterLose);
  list("BeesUsed", BeesUsed);
  list("Used_Lang", Used_Lang);
  list("CalLevelID", CalLevelID);
  list("CalYear", CalYear);
  list("FullPhrase", FullPhrase);
  list("RatePopUpOnThisLevel", RatePopUpOnThisLevel);
}

}  // namespace game
