#pragma once

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "ui/Localization/Language.h"

namespace game {

/// The game scene's controller. For now it holds only the level and language with which the scene
/// is tried on its own; there is none outside the game scene.
class GameController_Template : public engine::Component {
 public:
  int Test_Level = 1;
  /// Also what the texts are in while their settings have not been loaded.
  Language Test_Language = Language::English;

  /// The scene's controller, looked for when there is none yet; null outside the game scene.
  static GameController_Template* i();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;

 private:
  static inline engine::Handle<GameController_Template> instance_;
};

}  // namespace game
