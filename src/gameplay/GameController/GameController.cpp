#include "gameplay/GameController/GameController.h"

// Placeholders until the controller is built.

namespace game {

void GameController::PlayerBackToMenu() {}
void GameController::OpenSettings() {}
void GameController::LaunchFreeMoneyPopUp_HINT() {}

}  // namespace game
