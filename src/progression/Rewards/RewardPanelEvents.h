#pragma once

#include <optional>
#include <string>

#include "core/GEvent.h"

namespace game {

/// What the reward panel's two analytics events carry.
struct RewardPanelAnalytics {
  bool ThrowAnalytics = true;
  std::string origin;
  /// -1 outside the normal game.
  int levelID = -1;
  std::optional<int> RouletteID;
};

/// "RP: Player saw the option for a rewarded": fired by every offer.
struct GEvent_RewardedOptionGaveToPlayer : GEvent<GEvent_RewardedOptionGaveToPlayer>,
                                           RewardPanelAnalytics {};

/// "RP: Player Watched a rewarded fully": the unit reported the reward.
struct GEvent_PlayerWatchedRewarded : GEvent<GEvent_PlayerWatchedRewarded>, RewardPanelAnalytics {};

}  // namespace game
