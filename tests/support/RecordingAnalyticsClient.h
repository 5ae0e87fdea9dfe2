#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/AnalyticsClient.h"

namespace support {

/// An analytics service that keeps every event it is given. Put it in place with
/// platform::AnalyticsClient::Replace<RecordingAnalyticsClient>().
class RecordingAnalyticsClient final : public platform::AnalyticsClient {
 public:
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
    const std::scoped_lock lock(mutex_);
    events_.push_back({std::string(name), parameters});
  }

  std::vector<Event> Events() const {
    const std::scoped_lock lock(mutex_);
    return events_;
  }
  /// Each event's name, and after it "+" and each parameter's name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& event : Events()) {
      std::string name = event.name;
      for (const Parameter& parameter : event.parameters) name += "+" + parameter.name;
      names.push_back(std::move(name));
    }
    return names;
  }
  /// Forgets what was given so far.
  std::vector<std::string> TakeNames() {
    auto names = Names();
    const std::scoped_lock lock(mutex_);
    events_.clear();
    return names;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace support
