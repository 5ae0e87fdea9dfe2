#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A new folder's name is synced too, or a power cut could take it away with the saves in it.
void CreateSynced(const fs::path& folder) {
  if (exists(folder)) return;
  CreateSynced(folder.parent_path());
  create_directory(folder);
  Descriptor(folder.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RequireWritable(const fs::path& folder) {
  if (access(folder.c_str(), R_OK | W_OK | X_OK) < 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  try {
    CreateSynced(absolute(folder));
    // The file stays, and means nothing by itself: removing it would let two processes lock two.
    file_.emplace(folder / "lock", O_RDWR | O_CREAT);
    RequireWritable(folder);
    if (file_->TryLock()) return;
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot keep saves in {}: {}; give another --data-dir",
                                         folder.string(), error.code().message()));
  }
  throw std::runtime_error(fmt::format(
      "the game is already running on the saves in {}; close it, or give another --data-dir",
      folder.string()));
}

}  // namespace platform
