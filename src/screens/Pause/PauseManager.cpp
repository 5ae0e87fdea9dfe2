#include "screens/Pause/PauseManager.h"

// Placeholders until the pause screen is built.

namespace game {

void PauseManager::Pause() {}
void PauseManager::UnPause() {}
std::string PauseManager::GetTypeText(GameType, const std::shared_ptr<LevelSession>&) { return {}; }

}  // namespace game
