#pragma once

#include "core/Singleton.h"

namespace game {

/// The game scene's counterpart of the menu's controller: the one instance of the scene.
class InGameUIController_Template : public engine::Component,
                                    public SceneInstance<InGameUIController_Template> {
 protected:
  void OnCreated() override { SetInstance(*this); }
};

class InGameUIController final : public InGameUIController_Template {};

}  // namespace game
