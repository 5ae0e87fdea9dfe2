#pragma once

#include <vector>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The remote key "RATE", kept for its stored form: the review levels come from the progression
/// settings' THRLVL_RATE instead.
struct RateRCSettings final : KeyedModel<RateRCSettings> {
  static constexpr auto RC_KEY = "RATE";

  std::vector<int> levelsToShowRate;
  bool isIAR = true;

  void ListFields(engine::FieldList& list) {
    list("levelsToShowRate", levelsToShowRate);
    list("isIAR", isIAR);
  }
};

}  // namespace game
