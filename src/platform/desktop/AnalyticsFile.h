#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "platform/AnalyticsClient.h"

namespace platform {

/// The desktop's analytics: nothing leaves the machine. Each event becomes one line of JSON at the
/// end of "analytics.jsonl" in the data folder:
///
///     {"time":"2026-03-10T12:00:00.000Z","event":"Level","parameters":[{"name":"level","integer":25}]}
///
/// Each parameter says its type by the name of its value: "text", "integer" or "float". When a line
/// would take the file past `mostBytes`, the file becomes "analytics.old.jsonl", replacing the one
/// before; so the two together hold the latest events and never pass twice the limit. Without a
/// data folder nothing is written.
class AnalyticsFile final : public AnalyticsClient {
 public:
  static constexpr std::uintmax_t kMostBytes = 1024 * 1024;
  static constexpr auto kFileName = "analytics.jsonl";
  static constexpr auto kOldFileName = "analytics.old.jsonl";

  explicit AnalyticsFile(std::uintmax_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

 private:
  std::uintmax_t mostBytes_;
  std::mutex mutex_;
};

}  // namespace platform
