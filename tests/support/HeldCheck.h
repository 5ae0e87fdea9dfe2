#pragma once

#include <optional>

#include "platform/ServiceCheck.h"

namespace support {

/// A check of the services that the test answers, at once if `verdict` is set.
struct HeldCheck final : platform::ServiceCheck {
  explicit HeldCheck(std::optional<Status> status = {}) : verdict(status) {}

  void Run(std::function<void(Status)> callback) override {
    answer = std::move(callback);
    if (verdict) answer(*verdict);
  }

  std::optional<Status> verdict;
  std::function<void(Status)> answer;
};

}  // namespace support
