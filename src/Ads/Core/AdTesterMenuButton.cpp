/*
 * Moves the game between its menu and the ad test scene through the flow object, with asynchronous
 * loading; without a flow object both actions do nothing, and the action table offers them by
 * name.
 */
#include "Ads/Core/AdTesterMenuButton.h"

#include <string>

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/Actions.h"

namespace game {

void AdTesterMenuButton::GoToAdTestScene() {
  if (const auto flow = GameFlow_Template::i())
    flow->ChangeScene(AdTestSceneName, LoadingMode::ASync);
}

void AdTesterMenuButton::BackToMenu() {
  if (const auto flow = GameFlow_Template::i()) {
    flow->ChangeScene(std::string(flow->menuSceneName()), LoadingMode::ASync);
  }
}

void AdTesterMenuButton::ListActions(engine::ActionTable& table) {
  table("GoToAdTestScene", this, &AdTesterMenuButton::GoToAdTestScene);
  table("BackToMenu", this, &AdTesterMenuButton::BackToMenu);
}

}  // namespace game
