/*
 * Plays a puzzle from a shared link in a session of its own, built with saving off. GoToRadaLink
 * closes the session in place, announces the new one, starts it from the link's data and asks
 * GameFlow_Template, if there is one, to open the scene.
 */
#include "GameFlow/GameFlow_RadaLink.h"

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

void GameFlow_RadaLink::Initialize() { RadaLinkSession = std::make_shared<LevelSession>(false); }

void GameFlow_RadaLink::SessionDiscard() {
  RadaLinkSession = std::make_shared<LevelSession>(false);
}

void GameFlow_RadaLink::FinishSession() {
  GameFlow_Template::FireOnBeforeFinishSession(GameType::RadaLink);
  SessionDiscard();
  GameFlow_Template::FireOnAfterFinishSession(GameType::RadaLink);
}

void GameFlow_RadaLink::GoToRadaLink(const std::string& senderUsername,
                                     const std::string& puzzleSignature, int originalTime) {
  GameFlow_Template::SetGameType(GameType::RadaLink);
  // Swaps in an unstarted session before StartSession, so nothing carries over from the link
  // played before; listeners get both finish events ahead of the new-session one.
  FinishSession();
  Trace::Log("GF: GoToRadaLink llamado: Iniciando nueva sesión de RadaLink...");
  GameFlow_Template::FireOnPlayerGoesIntoNewSession(GameType::RadaLink);
  RadaLinkData link;
  link.senderUsername = senderUsername;
  link.puzzleSignature = puzzleSignature;
  link.originalTime = originalTime;
  RadaLinkSession->StartSession(link, "Game");
  if (const auto flow = GameFlow_Template::i())
    flow->ChangeScene("Game", LoadingMode::LoadingScreen);
}

}  // namespace game
