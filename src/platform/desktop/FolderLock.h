#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/Descriptor.h"

namespace platform {

/// Makes a data folder this process's alone, so that two games never save over each other. The
/// system holds the lock, so it ends with the process however that ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws, with a message for the player, if it cannot be written
  /// to or another process has it.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  std::optional<Descriptor> file_;
};

}  // namespace platform
