#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// Which players get the adaptive legacy difficulty; the others climb the ladders of DiffData.
struct DiffConfig_Legacy final : KeyedModel<DiffConfig_Legacy> {
  static constexpr auto RC_KEY = "LEGACY_DIFFICULTY_CONFIG";

  int enabledForNewUsers = 1;
  int enabledForPreV18Users = 1;

  bool EnabledForNewUsers() const { return enabledForNewUsers > 0; }
  bool EnabledForPreV18Users() const { return enabledForPreV18Users > 0; }

  void ListFields(engine::FieldList& list) {
    list("enabledForNewUsers", enabledForNewUsers);
    list("enabledForPreV18Users", enabledForPreV18Users);
  }
};

}  // namespace game
