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
    throw std::system_error(errno, std::generic_category(), "cannot write to " + folder.string());
  }
}

/// The folder is sound, but what is saved in it cannot change.
bool IsUnwritable(const std::error_code& code) {
  const std::errc cause{code.value()};
  return code.category() == std::generic_category() &&
         (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
          cause == std::errc::read_only_file_system || cause == std::errc::no_space_on_device ||
          code.value() == EDQUOT);
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  try {
    CreateSynced(absolute(folder));
    if (Take(folder)) return;
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot keep saves in {}: {}; give another --data-dir",
                                         folder.string(), error.code().message()));
  }
  throw std::runtime_error(fmt::format(
      "the game is already running on the saves in {}; close it, or give another --data-dir",
      folder.string()));
}

bool FolderLock::Take(const fs::path& folder) {
  // The file stays, and means nothing by itself: removing it would let two processes lock two.
  const fs::path file = folder / "lock";
  try {
    file_.emplace(file, O_RDWR | O_CREAT);
    RequireWritable(folder);
    return file_->TryLock();
  } catch (const std::system_error& error) {
    if (!IsUnwritable(error.code())) throw;
    unwritable_ = error.what();
  }
  // Without saves there is nothing to keep from a game that shares the folder, but for one that
  // can write there after all: a shared lock keeps that one out.
  file_.reset();
  if (!is_regular_file(file)) return true;
  file_.emplace(file, O_RDONLY);
  return file_->TryLock(true);
}

}  // namespace platform
