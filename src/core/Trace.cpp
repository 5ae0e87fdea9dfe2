/*
 * Passes warnings and errors to the listeners of Trace::Written and, with the place of the call
 * added, to the crash reporter.
 */
#include "core/Trace.h"

#include <filesystem>

#include "engine/base/MainThread.h"
#include "platform/CrashReporter.h"
#include "services/Gate/Firebase_Template.h"

namespace game {
namespace {

using platform::CrashReporter;

void Tell(engine::Log::Level level, const std::string& log) {
  // Listeners run on the main thread only; from any other, the call posts itself there with its
  // own copy of the text.
  if (engine::MainThread::IsCurrent()) return Trace::Written.Emit(level, log);
  engine::MainThread::Post([level, log] { Tell(level, log); });
}

}  // namespace

void Trace::LogWarning(const std::string& log, Caller caller) {
  Tell(engine::Log::Level::Warning, log);
  // The line is put together now and kept by the action, so it does not depend on `log` living on.
  Firebase_Template::DoFirebaseAction([line = "Warning: " + log + '\n' + StackTraceOf(caller)] {
    CrashReporter::Current().Log(line);
  });
}

void Trace::LogError(const std::string& log, Caller caller) {
  Tell(engine::Log::Level::Error, log);
  Firebase_Template::DoFirebaseAction([error = TraceException(log, StackTraceOf(caller))] {
    CrashReporter::Current().LogException(error.what(), error.StackTrace());
  });
}

std::string Trace::StackTraceOf(Caller caller) {
  return fmt::format("  at {} ({}:{})", caller.function_name(),
                     std::filesystem::path(caller.file_name()).filename().string(), caller.line());
}

}  // namespace game
