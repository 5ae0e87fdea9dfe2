#pragma once

#include <string>
#include <vector>

#include "core/Extensions/Texts.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// What sets in as the player advances. Levels are counted over all game types.
struct Progression_RCSettings final : KeyedModel<Progression_RCSettings> {
  static constexpr auto RC_KEY = "PROGRESSION";

  int THRLVL_BANNER = 0;
  int THRLVL_INITIAL_INTERSTITIAL = 0;
  /// A reward text.
  std::string PROGLVL_STARTER_KIT_REWARD;
  /// Seconds between interstitials.
  int TIME_WITHOUT_AD = 0;
  /// When to ask for a rating, as in "10,40".
  std::string THRLVL_RATE;

  std::vector<int> THRLVL_RATE_LEVELS() const {
    return Extensions::SplitIntoInts(THRLVL_RATE, ',');
  }

  void ListFields(engine::FieldList& list) {
    list("THRLVL_BANNER", THRLVL_BANNER);
    list("THRLVL_INITIAL_INTERSTITIAL", THRLVL_INITIAL_INTERSTITIAL);
    list("PROGLVL_STARTER_KIT_REWARD", PROGLVL_STARTER_KIT_REWARD);
    list("TIME_WITHOUT_AD", TIME_WITHOUT_AD);
    list("THRLVL_RATE", THRLVL_RATE);
  }
};

}  // namespace game
