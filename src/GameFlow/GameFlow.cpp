/*
 * Supplies two hooks of the game flow: one turns the remotely tuned starting difficulty into a
 * player's first custom game choice, the other builds a running session by hand and makes it the
 * current one.
 */
#include "GameFlow/GameFlow.h"

#include <algorithm>

#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "services/RemoteConfig/Models/CustomGameStartDiff.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void GameFlow::FirstInit() {
  if (!Profile) return;
  // The custom game first offered: three size groups of three difficulties each.
  const auto start = RemoteConfigManager::CustomGameStartDiff();
  const int startingDiff = start ? start->StartingDiff : CustomGameStartDiff().StartingDiff;
  // The quotient is the size and the remainder the difficulty, so 5 gives size 1, difficulty 2.
  // The clamps catch tuning outside 0 to 8: 9 would give size 3.
  Profile->Custom_LastSize = std::clamp(startingDiff / 3, 0, 2);
  Profile->Custom_LastDiff = std::clamp(startingDiff % 3, 0, 2);
}

void GameFlow::ThisInstanceIsTest() {
  GameController_Template* controller = GameController_Template::i();
  const int level = controller ? controller->Test_Level : 1;
  auto session = std::make_shared<LevelSession>(false);
  session->NewSession = false;
  session->FinishedSession = false;
  session->Parameters.ID = level;
  session->LevelStarted = DateTime::Now();
  session->SetLevel(1);
  session->SetTile(3);
  if (controller) session->StartSession(level, 1, 1, false);
  CurrentSession = std::move(session);
}

}  // namespace game
