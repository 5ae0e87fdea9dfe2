#pragma once

#include <memory>

#include "core/Profile/Profile.h"
#include "game/GameTest.h"

namespace game {

/// What a level needs to be made: the texts in English, the word database, remote configuration
/// with its shipped values, and the difficulty tables, read for `player`.
class LevelMakingTest : public GameTest {
 protected:
  LevelMakingTest();

  std::shared_ptr<Profile> player = std::make_shared<Profile>();
};

}  // namespace game
