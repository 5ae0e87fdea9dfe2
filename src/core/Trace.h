#pragma once

#include <fmt/core.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace game {

#ifdef __cpp_lib_source_location
using TraceCaller = std::source_location;
#else
/// The place of a call, for compilers whose standard library lacks std::source_location (the
/// analysis tools' among them).
struct TraceCaller {
  static constexpr TraceCaller current(const char* file = __builtin_FILE(),
                                       const char* function = __builtin_FUNCTION(),
                                       unsigned line = __builtin_LINE()) {
    return {file, function, line};
  }
  constexpr const char* file_name() const { return file; }
  constexpr const char* function_name() const { return function; }
  constexpr unsigned line() const { return number; }

  const char* file = "";
  const char* function = "";
  unsigned number = 0;
};
#endif

/// An error that was logged, with the place that logged it.
class TraceException : public std::runtime_error {
 public:
  TraceException(const std::string& message, std::string stackTrace)
      : std::runtime_error(message), oldStackTrace_(std::move(stackTrace)) {}

  const std::string& StackTrace() const { return oldStackTrace_; }

 private:
  std::string oldStackTrace_;
};

/// The game's logger, for any thread. Only warnings and errors are kept: the crash reporter gets
/// them once the service gate has opened.
class Trace {
 public:
  using Caller = TraceCaller;

  /// A text in which "{0}", "{1}"... stand for arguments, and the place where it is written.
  struct Format {
    Format(const char* format, Caller from = Caller::current()) : text(format), caller(from) {}

    std::string With(const auto&... args) const { return fmt::format(fmt::runtime(text), args...); }

    const char* text;
    Caller caller;
  };

  static void Log(std::string_view /*log*/) {}
  static void LogFormat(Format, const auto&...) {}
  static void LogError_NoReport(std::string_view /*log*/) {}

  static void LogWarning(const std::string& log, Caller caller = Caller::current());
  /// Reports, whatever its name says.
  static void LogWarning_NoReport(const std::string& log, Caller caller = Caller::current()) {
    LogWarning(log, caller);
  }
  static void LogWarningFormat(Format format, const auto&... args) {
    LogWarning(format.With(args...), format.caller);
  }

  static void LogError(const std::string& log, Caller caller = Caller::current());
  static void LogErrorFormat(Format format, const auto&... args) {
    LogError(format.With(args...), format.caller);
  }

  /// What reports have for a stack trace: the function and line of the caller.
  static std::string StackTraceOf(Caller caller = Caller::current());

  /// Tells whoever runs the game of each warning and error, on the main thread, gate or no gate.
  static inline engine::Signal<engine::Log::Level, const std::string&> Written;
};

}  // namespace game
