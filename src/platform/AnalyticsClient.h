#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// The phone's analytics service: it takes named events with typed parameters and keeps or sends
/// them as it sees fit. It may be called from any thread, and never fails or logs.
class AnalyticsClient : public Service<AnalyticsClient> {
 public:
  /// A text, a 64-bit integer or a floating-point value under a name.
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const Parameter&) const = default;
  };

  /// The service's standard event for a screen that the player sees, and its two parameters.
  static constexpr std::string_view kScreenView = "screen_view";
  static constexpr std::string_view kScreenName = "screen_name";
  static constexpr std::string_view kScreenClass = "screen_class";

  static std::unique_ptr<AnalyticsClient> MakeNative();

  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;

  void LogScreenView(std::string screenName, std::string screenClass) {
    LogEvent(kScreenView, {{std::string(kScreenName), std::move(screenName)},
                           {std::string(kScreenClass), std::move(screenClass)}});
  }
};

}  // namespace platform
