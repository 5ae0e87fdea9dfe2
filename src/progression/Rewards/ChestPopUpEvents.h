#pragma once

#include <optional>

#include "core/GEvent.h"
#include "progression/Rewards/RewardData.h"

namespace game {

/// The chest has opened on screen.
struct GEvent_ChestPopUp_Oppened : GEvent<GEvent_ChestPopUp_Oppened> {};

/// The chest has closed. Both fields are filled only for a chest of one rewarded reward.
struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {
  bool RewardWatched = false;
  std::optional<RewardData> RewardedData;
};

}  // namespace game
