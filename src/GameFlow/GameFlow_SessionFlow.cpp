/*
 * Keeps one session in memory and in the flow's own file, and moves its outcome into the profile.
 * LoadSession restores it, SaveAndQuit writes or discards it, and FinishLikeNormalGame closes it
 * through SessionDispose or SessionDiscard. StoreSession is the step that hands a due session to
 * the derived flow's AppendHistory and then replaces it. Settings and profile come from
 * GameFlow_Template, which may be absent.
 */
#include "GameFlow/GameFlow_SessionFlow.h"

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Modules/ZelkorController.h"
#include "core/Trace.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {

GameFlow_Template* GameFlow_SessionFlow::GF() const { return GameFlow_Template::i().Get(); }

std::shared_ptr<game::Profile> GameFlow_SessionFlow::profile() const {
  const auto* flow = GF();
  return flow ? flow->Profile : nullptr;
}

std::string GameFlow_SessionFlow::SelectedLanguageCode() {
  return Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
}

std::shared_ptr<LevelSession> GameFlow_SessionFlow::NewSession() const {
  const auto* flow = GF();
  // Whether a session may be saved is fixed when it is made; without a GameFlow_Template only an
  // AlwaysSaveable flow gets a saveable one.
  return std::make_shared<LevelSession>(AlwaysSaveable() || (flow && flow->GB_SessionPersists()));
}

std::shared_ptr<LevelSession>& GameFlow_SessionFlow::Session() {
  if (!session_) session_ = NewSession();
  return session_;
}

void GameFlow_SessionFlow::SaveSession() { Session()->Save(file_); }

bool GameFlow_SessionFlow::SessionResumable() const {
  const auto& session = session_;
  return session && !session->NewSession && session->puzzle &&
         session->puzzle->OriginalLang() == SelectedLanguageCode();
}

void GameFlow_SessionFlow::LoadSession() {
  session_ = NewSession()->Load(file_);
  // The profile holds it already: the process ended between saving the one and removing the other.
  const auto player = profile();
  if (player && !session_->NewSession && HistoryHolds(*player, *session_)) {
    Trace::Log("GF: the profile holds this session already; it is discarded");
    GameFlow_Template::DeleteSavedFile(file_);
    session_ = NewSession();
  }
  // The replacement made after a discard passes here too, so its file can be written again.
  if (!session_->FirstSave) session_->Save(file_);
}

void GameFlow_SessionFlow::FinishLikeNormalGame(bool discardOldSession) {
  auto& session = Session();
  // The reference makes this assignment replace session_ itself. The replacement is new, so the
  // block below is skipped: no events, no merge, no history entry.
  if (!session->NewSession && !session->FinishedSession) session = NewSession();
  if (session->FinishedSession && !session->NewSession) {
    GameFlow_Template::FireOnBeforeFinishSession(type_);
    if (discardOldSession) {
      SessionDiscard(true);
    } else {
      SessionDispose();
    }
    GameFlow_Template::FireOnAfterFinishSession(type_);
  }
}

void GameFlow_SessionFlow::SessionDispose() {
  if (!session_) {
    Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
    return;
  }
  if (!session_->FinishedSession) Trace::LogWarning("La sesión no se marcó como terminada.");
  // Merging comes before StoreSession, which puts a new session in session_ and would leave no
  // results to merge.
  MergeSessionToProfile();
  StoreSession();
  const auto player = profile();
  // Only once the profile holds the game: a process ended in between finds the file at its next
  // start, and LoadSession sees that the history holds it.
  if (!player || player->Save()) GameFlow_Template::DeleteSavedFile(file_);
}

void GameFlow_SessionFlow::SessionDiscard(bool Store) {
  GameFlow_Template::DeleteSavedFile(file_);
  if (!Store) {
    session_ = NewSession();
    return;
  }
  StoreSession();
  if (DiscardSavesProfile()) {
    if (const auto player = profile()) player->Save();
  }
}

void GameFlow_SessionFlow::MergeSessionToProfile() {
  if (const auto player = profile(); player && session_) player->MergeSessionResults(session_);
}

void GameFlow_SessionFlow::StoreSession() {
  if (!session_) return;
  const auto* flow = GF();
  const bool keepAborted = flow && flow->gameBehaviour->SaveAbortedLevelsOnHistory;
  // A session that never started is no game played.
  const bool due = session_->FinishedSession || keepAborted;
  if (const auto player = profile(); player && due && !session_->NewSession) {
    AppendHistory(*player, *session_);
  }
  session_ = NewSession();
  Trace::Log("GF: Session de Reto Almacenada con Exito...");
}

void GameFlow_SessionFlow::SaveAndQuit() {
  if (!session_) return;
  // Returning here leaves both the session in memory and its file as they were.
  if (!SavesBeforeModulesReady() && !ZelkorController::RequiredZelkorsReady) return;
  const auto* flow = GF();
  if (flow && flow->GB_SessionPersists()) {
    SaveSession();
  } else {
    SessionDiscard(true);
  }
}

}  // namespace game
