#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  /// Writes a file, making the folders above it, and answers its full path.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace support
