#pragma once

#include "platform/AnalyticsClient.h"
#include "services/Analytics/Analytics_Template.h"
#include "support/RecordingAnalyticsClient.h"

namespace game {

/// The framework alone, with counters of its own, over a client that keeps what it is given.
class RecordingAnalytics final : public Analytics_Template {
 public:
  support::RecordingAnalyticsClient& client =
      platform::AnalyticsClient::Replace<support::RecordingAnalyticsClient>();
  SerializedAmountOfAnalyticDictionary counts;

  SerializedAmountOfAnalyticDictionary* CountDictionary() override { return &counts; }
};

}  // namespace game
