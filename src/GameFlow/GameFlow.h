#pragma once

#include "GameFlow/GameFlow_Template.h"

namespace game {

/// The flow of this game, which names its scenes.
class GameFlow final : public GameFlow_Template {
 public:
  std::string_view splashSceneName() const override { return "Splash"; }
  std::string_view menuSceneName() const override { return "Menu"; }
  std::string_view loadingSceneName() const override { return "LoadingScene"; }
  std::string_view levelsMenuSceneName() const override { return "LevelsMenu"; }
  std::string_view gameSceneName() const override { return "Game"; }

  /// The experience that the old scheme gave for the `level`th level won.
  static int GetOldLevelExp(int level);

 protected:
  /// A new player's custom game starts at the size and difficulty that the tuning offers first.
  void FirstInit() override;
  /// A level that is already under way: the controller's test level, or the first.
  void ThisInstanceIsTest() override;
  void AdaptGame(int version) override;
};

}  // namespace game
