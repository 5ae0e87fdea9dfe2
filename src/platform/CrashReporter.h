#pragma once

#include <string_view>

#include "platform/Service.h"

namespace platform {

/// Keeps what the developers need to understand a failure. It may be called from any thread, and
/// never fails or logs.
class CrashReporter : public Service<CrashReporter> {
 public:
  static std::unique_ptr<CrashReporter> MakeNative();

  virtual void Log(std::string_view line) = 0;
  /// For an error that the game has survived.
  virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;
};

}  // namespace platform
