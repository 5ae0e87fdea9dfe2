/*
 * Finds the running program's folder through /proc, and derives a folder for saves from the
 * environment without creating it.
 */
#include "platform/desktop/Folders.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

fs::path UserDataFolder(std::string_view program) {
  // The convention is to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return fs::path(data) / program;
  }
  // An empty HOME counts as unset, or the saves would land in /.local/share.
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return fs::path(home) / ".local/share" / program;
  }
  throw std::runtime_error("there is no folder for saves: set HOME, or give --data-dir");
}

}  // namespace platform
