#pragma once

#include <memory>

#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {

/// The match screens, in English, over a flow whose profile is the player's: "Ana", id "me".
class MatchTest : public GameTest {
 protected:
  MatchTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    auto& flow = engine::Object::Create("Flow").Add<GameFlow>();
    flow.Profile = std::make_shared<Profile>();
    ZelkorUser me;
    me.UserId = "me";
    me.Username = "Ana";
    flow.Profile->User = me;
  }

  static Profile& Player() { return *GameFlow_Template::i()->Profile; }
};

}  // namespace game
