#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The custom game that a new player is offered first.
struct CustomGameStartDiff final : KeyedModel<CustomGameStartDiff> {
  static constexpr auto RC_KEY = "CUSTOM_GAME_START_DIFF";

  /// Three times the size group, plus the difficulty. The reader keeps each within 0 to 2.
  int StartingDiff = 5;

  void ListFields(engine::FieldList& list) { list("startingDiff", StartingDiff); }
};

}  // namespace game
