#pragma once

#include "engine/objects/Component.h"

namespace game {

/// A developer's button between the menu and the ad test scene.
class AdTesterMenuButton final : public engine::Component {
 public:
  static constexpr auto AdTestSceneName = "AdmobTestScene";

  void GoToAdTestScene();
  void BackToMenu();

  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
