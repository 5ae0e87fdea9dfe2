#pragma once

#include <functional>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// Finds out whether the crash reporter, analytics, remote configuration and links can be used.
class ServiceCheck : public Service<ServiceCheck> {
 public:
  enum class Status { Available, Missing, Disabled, Outdated };

  static std::unique_ptr<ServiceCheck> MakeNative();

  /// Answers once, on any thread.
  virtual void Run(std::function<void(Status)> answer) = 0;
};

constexpr std::string_view NameOf(ServiceCheck::Status status) {
  constexpr std::string_view kNames[] = {"Available", "Missing", "Disabled", "Outdated"};
  return kNames[static_cast<int>(status)];
}

}  // namespace platform
