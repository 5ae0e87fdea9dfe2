#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "GameFlow/GameBehaviour.h"
#include "core/Profile/Profile.h"
#include "core/Singleton.h"
#include "engine/base/Signal.h"

namespace game {

/// Owns the player's profile and the way between scenes, for the whole run. i() is empty until the
/// module "GameFlow: Data Load" has started.
class GameFlow_Template : public SingletonPersistant<GameFlow_Template> {
 public:
  /// Never null: a fresh record until the asset is loaded.
  std::shared_ptr<GameBehaviour> gameBehaviour = std::make_shared<GameBehaviour>();
  /// Null until Initialize has loaded it.
  std::shared_ptr<game::Profile> Profile;
  engine::Signal<game::Profile&> OnProfileChanged;
  /// Raised once in each frame in which Back goes down, with whether a pop-up was open just before.
  /// Handlers run in the order in which they subscribed.
  engine::Signal<bool> OnAndroidBackButtonPress;
  /// Back reaches nobody while it is set.
  bool NoAndroidBack = false;
  /// The flow was made for a test, with a fresh profile that is never saved.
  static inline bool isThisInstanceTest = false;

  /// Unlike i(), this does not search the scenes.
  static bool isInstaceNull() { return !_instance; }

  /// Takes the settings, loads the player's data and calls back.
  void Initialize(std::shared_ptr<GameBehaviour> asset, const std::function<void()>& callback);

  /// Replaces the profile by a copy of this one, and saves it.
  void ModifyProfile(const game::Profile& modifiedProfile);
  /// Saves what must outlast the app. Runs when it is paused, since it may never come back, and
  /// when it quits.
  void SaveAndQuit();

  /// Negative until the database is loaded.
  int NumberOfLevels();

  int VersionCode() const { return gameBehaviour->VersionCode; }
  Orientation GB_Default_Orientation() const { return gameBehaviour->default_Orientation; }

  virtual std::string_view gameSceneName() const = 0;
  bool IsGameScene(std::string_view sceneName) const;
  /// The same for the active scene.
  bool isGameScene() const;

 private:
  void OnUpdate() override;
  void OnPauseChanged(bool paused) override;
  void OnQuit() override { SaveAndQuit(); }

  void LoadProfile();

  int numberOfLevels_ = -1;
};

}  // namespace game
