/*
 * Appends each event to a file in the data folder as a JSON object and a newline. LogEvent has
 * Line build the text, then, under the lock, moves a file that would grow too large to the old
 * name and writes to a fresh one.
 */
#include "platform/desktop/AnalyticsFile.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/records/JsonWriter.h"
#include "platform/Device.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Line(std::string_view name, const std::vector<AnalyticsClient::Parameter>& parameters) {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::Clock::Now());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  engine::JsonWriter writer;
  writer.BeginObject();
  writer.Key("time");
  // The milliseconds are printed apart from the whole seconds and padded to three digits: 34 ms
  // must read ".034", not ".34".
  writer.String(fmt::format("{:%FT%T}.{:03d}Z", fmt::gmtime(seconds.time_since_epoch().count()),
                            (now - seconds).count()));
  writer.Key("event");
  writer.String(name);
  writer.Key("parameters");
  writer.BeginArray();
  for (const auto& parameter : parameters) {
    writer.BeginObject();
    writer.Key("name");
    writer.String(parameter.name);
    if (const auto* text = std::get_if<std::string>(&parameter.value)) {
      writer.Key("text");
      writer.String(*text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
      writer.Key("integer");
      writer.Integer(*integer);
    } else {
      writer.Key("float");
      writer.Number(std::get<double>(parameter.value));
    }
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return writer.Take() + "\n";
}

}  // namespace

void AnalyticsFile::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  const fs::path& folder = Device::Current().dataFolder;
  if (folder.empty()) return;
  // Built before the lock is taken, so that threads wait for the file work alone. Two lines may
  // therefore land in another order than their times.
  const std::string line = Line(name, parameters);

  const std::scoped_lock lock(mutex_);
  std::error_code failure;
  create_directories(folder, failure);
  const fs::path file = folder / kFileName;
  // With a limit of 100, 80 bytes and a line of 20 still fit, but a line of 21 moves the file
  // first. A missing or empty file is not moved, so a line longer than the limit is still written.
  if (const auto size = file_size(file, failure);
      !failure && size > 0 && size + line.size() > mostBytes_) {
    rename(file, folder / kOldFileName, failure);
    // The event is dropped when the move fails, which keeps the file from growing past the limit.
    if (failure) return;
  }
  std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

std::unique_ptr<AnalyticsClient> AnalyticsClient::MakeNative() {
  return std::make_unique<AnalyticsFile>();
}

}  // namespace platform
