#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Analytics/Analytics_Template.h"

namespace game {

/// Keeps what would go to the analytics client: each event's name, and "+" and its parameter's
/// name when it has one.
class RecordingAnalytics final : public Analytics_Template {
 public:
  std::vector<std::string> sent;

 private:
  void SendToClient(const std::string& name,
                    const std::optional<AnalyticsParameter>& parameter) override {
    sent.push_back(name + (parameter ? "+" + parameter->name : ""));
  }
};

}  // namespace game
