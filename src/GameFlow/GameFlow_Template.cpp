#include "GameFlow/GameFlow_Template.h"

#include "engine/scenes/Scenes.h"

namespace game {

bool GameFlow_Template::IsGameScene(std::string_view sceneName) const {
  return sceneName == gameSceneName();
}

bool GameFlow_Template::isGameScene() const { return IsGameScene(engine::Scenes::Active()); }

}  // namespace game
