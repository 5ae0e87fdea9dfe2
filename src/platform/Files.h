#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace platform {

/// Whole files that must outlast a crash or a power cut. Failures throw std::system_error, with the
/// path in the message.
class Files : public Service<Files> {
 public:
  static std::unique_ptr<Files> MakeNative();

  /// Nothing if no file is there. Throws if there may be one, but it cannot be read just now.
  virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
  /// Creates or replaces a file, and returns once that is on the disk. However it fails or is cut
  /// short, the file is either as it was or holds all of `bytes`.
  virtual void Write(const std::filesystem::path& path, std::string_view bytes) = 0;
};

}  // namespace platform
