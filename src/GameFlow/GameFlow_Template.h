#pragma once

#include <memory>
#include <string_view>

#include "GameFlow/GameBehaviour.h"
#include "core/Singleton.h"

namespace game {

/// Owns the player's profile and the way between scenes, for the whole run. i() is empty until the
/// module "GameFlow: Data Load" has started.
class GameFlow_Template : public SingletonPersistant<GameFlow_Template> {
 public:
  /// Never null: a fresh record until the asset is loaded.
  std::shared_ptr<GameBehaviour> gameBehaviour = std::make_shared<GameBehaviour>();

  /// Unlike i(), this does not search the scenes.
  static bool isInstaceNull() { return !_instance; }

  int VersionCode() const { return gameBehaviour->VersionCode; }
  Orientation GB_Default_Orientation() const { return gameBehaviour->default_Orientation; }

  virtual std::string_view gameSceneName() const = 0;
  bool IsGameScene(std::string_view sceneName) const;
  /// The same for the active scene.
  bool isGameScene() const;
};

}  // namespace game
