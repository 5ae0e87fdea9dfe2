#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The milestones that analytics reports, as numbers with commas between.
struct AnalyticsSessionRCSettings final : KeyedModel<AnalyticsSessionRCSettings> {
  static constexpr auto RC_KEY = "ANALYTICS_SESSION";

  /// Minutes into a run.
  std::string sessionTime = "5,10,15,20";
  /// Launches of the game.
  std::string sessionAmount = "3,5,7,10";

  /// The lists read, each on first use.
  const std::vector<int>& SessionTime();
  const std::vector<int>& SessionAmount();

  /// Splits at ",", or else at the first of ";", "|" and "." that the text holds. A piece that is
  /// not a whole number (blanks around it and a plus sign allowed) counts as 0; a negative one is
  /// logged and ends the list there, with 0 in the places after it.
  static std::vector<int> parseArray(std::string_view text);

  void ListFields(engine::FieldList& list) {
    list("sessionTime", sessionTime);
    list("sessionAmount", sessionAmount);
  }

 private:
  std::optional<std::vector<int>> sTimes;
  std::optional<std::vector<int>> sAmounts;
};

}  // namespace game
