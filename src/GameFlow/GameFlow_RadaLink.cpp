#include "GameFlow/GameFlow_RadaLink.h"

#include "gameplay/Session/LevelSession.h"

namespace game {

// Placeholders until the shared-link flow is built.
void GameFlow_RadaLink::Initialize() { RadaLinkSession = std::make_shared<LevelSession>(false); }
void GameFlow_RadaLink::GoToRadaLink(const std::string&, const std::string&, int) {}
void GameFlow_RadaLink::FinishSession() {}
void GameFlow_RadaLink::SessionDiscard() {}

}  // namespace game
