#pragma once

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// This game's controller of the game scene.
class GameController : public GameController_Template {
 public:
  /// The level's play has started; false again from its end.
  static inline bool GameStartedFirstTime = false;
  /// The board's entry animation is over.
  static inline bool GameStartAnimationFinished = false;
  /// The level ID of the last level won.
  static inline int LastLevelWon = 0;

  /// Leaves the level for the menu, behind the fake foreground.
  virtual void PlayerBackToMenu();
  /// Opens the settings over the running level.
  void OpenSettings();
  /// Opens the free-coins panel when the player lacks the currency for a power-up.
  void LaunchFreeMoneyPopUp_HINT();
};

}  // namespace game
