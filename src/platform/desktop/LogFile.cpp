#include <fmt/chrono.h>

#include <fstream>
#include <mutex>

#include "engine/base/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Reports go to "game.log" in the data folder. When that is full it becomes "game.old.log", so the
/// two together hold the latest reports and never pass twice the limit.
class LogFile final : public CrashReporter {
 public:
  void Log(std::string_view line) override { Append(line); }
  void LogException(std::string_view message, std::string_view stackTrace) override {
    Append(fmt::format("Error: {}{}{}", message, stackTrace.empty() ? "" : "\n", stackTrace));
  }

 private:
  static constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{256} * 1024;
  static constexpr std::size_t kMostReportBytes = 4096;

  void Append(std::string_view report) {
    const fs::path& folder = Device::Current().dataFolder;
    if (folder.empty()) return;
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::Now());
    const std::string entry =
        fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(now.time_since_epoch().count()),
                    report.substr(0, kMostReportBytes));

    const std::scoped_lock lock(mutex_);
    const fs::path file = folder / "game.log";
    std::error_code failure;
    if (const auto size = file_size(file, failure);
        !failure && size + entry.size() > kMostFileBytes) {
      rename(file, folder / "game.old.log", failure);
      if (failure) return;
    }
    std::ofstream(file, std::ios::app) << entry;
  }

  std::mutex mutex_;
};

}  // namespace

std::unique_ptr<CrashReporter> CrashReporter::MakeNative() { return std::make_unique<LogFile>(); }

}  // namespace platform
