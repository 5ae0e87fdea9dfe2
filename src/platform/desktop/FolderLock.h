#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/Descriptor.h"

namespace platform {

/// Makes a data folder this process's alone, so that two games never save over each other. The
/// system holds the lock, so it ends with the process however that ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws, with a message for the player, if it is unusable or
  /// another process has it. A folder that is there but full or read-only is taken all the same.
  explicit FolderLock(const std::filesystem::path& folder);

  /// Why nothing can be saved in the folder; empty if it can be written to.
  const std::string& Unwritable() const { return unwritable_; }

 private:
  bool Take(const std::filesystem::path& folder);

  std::optional<Descriptor> file_;
  std::string unwritable_;
};

}  // namespace platform
