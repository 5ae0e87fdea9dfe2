#pragma once

#include "GameFlow/GameFlow_Template.h"

namespace game {

/// The flow of this game, which names its scenes.
class GameFlow final : public GameFlow_Template {
 public:
  std::string_view gameSceneName() const override { return "Game"; }
};

}  // namespace game
