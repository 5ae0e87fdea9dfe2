#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The limits of matches against other players. The game keeps them, and acts on none.
struct MultiplayerSettings final : KeyedModel<MultiplayerSettings> {
  static constexpr auto RC_KEY = "MULTIPLAYER_DATA";

  bool active = false;
  int matchsLimit = 0;
  int levelsToUnlock = 0;

  void ListFields(engine::FieldList& list) {
    list("active", active);
    list("matchsLimit", matchsLimit);
    list("levelsToUnlock", levelsToUnlock);
  }
};

}  // namespace game
