#pragma once

#include <string>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The milestones that analytics reports, as numbers with commas between.
struct AnalyticsSessionRCSettings final : KeyedModel<AnalyticsSessionRCSettings> {
  static constexpr auto RC_KEY = "ANALYTICS_SESSION";

  /// Minutes into a run.
  std::string sessionTime = "5,10,15,20";
  /// Launches of the game.
  std::string sessionAmount = "3,5,7,10";

  void ListFields(engine::FieldList& list) {
    list("sessionTime", sessionTime);
    list("sessionAmount", sessionAmount);
  }
};

}  // namespace game
