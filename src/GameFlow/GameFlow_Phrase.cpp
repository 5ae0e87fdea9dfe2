#include "GameFlow/GameFlow_Phrase.h"

#include <algorithm>
#include <set>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Extensions/Chance.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/objects/World.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

namespace game {

namespace {

engine::Handle<GameFlow_Phrase> stored;

/// The phrases of the interface's language in the database; 0 when it has none.
int PhraseCount(const std::string& language) {
  return std::max(0, NO_DBREADER::MaxPhraseID(language));
}

bool Beaten(const LevelProfile_Phrase& entry) { return entry.Beated > 0 && !entry.LevelAborted; }

}  // namespace

GameFlow_Phrase* GameFlow_Phrase::i() {
  if (!stored) stored = engine::World::Find<GameFlow_Phrase>();
  return stored.Get();
}

void GameFlow_Phrase::OnDestroyed() {
  if (stored.Get() == this) stored = {};
}

bool GameFlow_Phrase::isPhraseGame() { return GameFlow_Template::gameType() == GameType::Phrase; }

bool GameFlow_Phrase::isLanguageSupported(const std::string& language) {
  return std::ranges::find(LanguagesWithPhrases, language) != LanguagesWithPhrases.end();
}

bool GameFlow_Phrase::isCurrentLanguageSupported() {
  // Without the phrase games' module no phrase can be played, whatever the language.
  return i() && isLanguageSupported(SelectedLanguageCode());
}

void GameFlow_Phrase::Initialize() {
  if (!stored) stored = this;
  Trace::Log("GameFlow_PhraseGame: LoadSession");
  LoadSession();
}

void GameFlow_Phrase::AppendHistory(game::Profile& profile, const LevelSession& session) {
  profile.LevelHistory_Phrases.emplace_back(session);
}

bool GameFlow_Phrase::HistoryHolds(const game::Profile& profile,
                                   const LevelSession& session) const {
  // A phrase's entry keeps no start, and a phrase comes again once it is lost, or once every one
  // has been won: the saved game is the one just stored when the last entry is a win of its
  // phrase that took no less time. The game after a loss is a new try of the same phrase, and
  // stays.
  if (profile.LevelHistory_Phrases.empty()) return false;
  const LevelProfile_Phrase& last = profile.LevelHistory_Phrases.back();
  return Beaten(last) && last.Phrase_ID == session.Parameters.ID &&
         last.Lang == session.Used_Lang && session.TimeTaken <= last.TimeObtained;
}

void GameFlow_Phrase::GoToPhraseGame(LoadingMode loadingMode) {
  if (SessionResumable()) {
    LoadPhraseGame(loadingMode);
  } else {
    GoToNewPhraseGame(loadingMode);
  }
}

void GameFlow_Phrase::GoToNewPhraseGame(LoadingMode loadingMode) {
  // Without phrases in this language there is nothing to play; the saved game stays as it is.
  if (!isCurrentLanguageSupported() || PhraseCount(SelectedLanguageCode()) == 0) {
    Trace::LogWarning("GF: there are no phrases in " + SelectedLanguageCode());
    return;
  }
  GameFlow_Template::SetGameType(GameType::Phrase);
  if (!PhraseSession()->NewSession) {
    Trace::Log(
        "GF: Se ha encontrado una sesion de PHRASE anterior, pero es OTRO idioma, finalizamos la "
        "sesión anterior y generamos una nueva");
    FinishSession(false);
  }
  Trace::Log(
      "GF: GoToPhraseGame llamado: Iniciando nueva sesión de RETO y cargando siguiente nivel...");
  if (PhraseSession()->NewSession) {
    const int id = CurrentPhraseID(true);
    PhraseSession()->StartSession_Phrase(id, PHRASE_GAME_SCENE);
    if (!PhraseSession()->puzzle) {
      // A phrase that the database lacks gives no puzzle: nothing is played or kept.
      PhraseSession() = NewSession();
      return;
    }
    if (const auto player = profile()) ++player->amountOfPhrasesPlayed;
    SaveSession();
    GameFlow_Template::FireOnPlayerGoesIntoNewSession(GameType::Phrase);
  }
  if (auto* flow = GF()) flow->ChangeScene(PHRASE_GAME_SCENE, loadingMode);
}

void GameFlow_Phrase::LoadPhraseGame(LoadingMode loadingMode) {
  if (PhraseSession()->NewSession) return;
  if (!isCurrentLanguageSupported()) {
    if (auto* flow = GF(); flow && flow->isGameScene()) flow->BackToMenu(false);
    return;
  }
  CurrentPhraseID(false);
  GameFlow_Template::SetGameType(GameType::Phrase);
  if (auto* flow = GF()) flow->ChangeScene(PHRASE_GAME_SCENE, loadingMode);
}

int GameFlow_Phrase::CurrentPhraseID(bool doEndgame) {
  const std::string language = SelectedLanguageCode();
  int greatest = 0;
  int beaten = 0;
  if (const auto player = profile()) {
    for (const auto& entry : player->LevelHistory_Phrases) {
      if (!Beaten(entry) || entry.Lang != language) continue;
      greatest = std::max(greatest, entry.Phrase_ID);
      ++beaten;
    }
  }
  const int count = PhraseCount(language);
  if (greatest < count) {
    FakeCurrentPhraseID = greatest + 1;
    return greatest + 1;
  }
  FakeCurrentPhraseID = beaten + 1;
  return doEndgame ? GetEndgamePhraseID() : greatest;
}

int GameFlow_Phrase::GetEndgamePhraseID() {
  const auto player = profile();
  const int count = PhraseCount(SelectedLanguageCode());
  if (!player || count == 0) return 0;
  auto& list = player->phrase_endgameRandom;
  // The list may have been drawn in a language with more phrases: those beyond this one's count
  // are passed over.
  std::erase_if(list, [count](int id) { return id < 1 || id > count; });
  if (list.empty()) {
    for (int id = 1; id <= count; ++id) list.push_back(id);
    Extensions::Shuffle(list);
  }
  const int next = list.front();
  list.erase(list.begin());
  return next;
}

int GameFlow_Phrase::GetAmountOfPhraseGamesWon() {
  const auto player = profile();
  if (!player) return 0;
  std::set<int> ids;
  for (const auto& entry : player->LevelHistory_Phrases) {
    if (Beaten(entry)) ids.insert(entry.Phrase_ID);
  }
  return static_cast<int>(ids.size());
}

}  // namespace game
