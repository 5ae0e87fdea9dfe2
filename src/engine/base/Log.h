#pragma once

#include <exception>
#include <string>

#include "engine/base/Signal.h"

namespace engine {

/// Where the engine tells what went wrong. It keeps nothing: whoever cares listens to Written.
class Log {
 public:
  enum class Level {
    Warning,
    /// Something a player can see is wrong, such as a text that overflows its box.
    Blemish,
    Error,
  };

  static void Warning(const std::string& message) { Written.Emit(Level::Warning, message); }
  static void Blemish(const std::string& message) { Written.Emit(Level::Blemish, message); }
  static void Error(const std::string& message) { Written.Emit(Level::Error, message); }

  static inline Signal<Level, const std::string&> Written;
};

/// The message of the exception that is being handled.
std::string CurrentExceptionMessage();

/// Runs `work`. If it throws, logs an error that begins with `describe()` and answers false.
template <class Describe, class Work>
bool LogFailure(const Describe& describe, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::Error(describe() + (": " + CurrentExceptionMessage()));
    return false;
  }
}

}  // namespace engine
