#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/records/Json.h"

namespace game {

/// The driver as a child process on a data folder, spoken to one line at a time.
class DriverProcess {
 public:
  /// `options` follow the data folder, the clock and the seed.
  explicit DriverProcess(const std::filesystem::path& data,
                         const std::vector<std::string>& options = {});
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;

  /// The answer's text, which is one line of JSON; throws if the driver has ended.
  std::string AskText(const std::string& line);
  engine::Json Ask(const std::string& line) { return engine::Json::Parse(AskText(line)); }

 private:
  pid_t pid_ = -1;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
};

}  // namespace game
