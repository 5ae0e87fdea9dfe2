/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes it with the object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "wordsearch-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& relative, std::string_view bytes) const {
  fs::path path = path_ / relative;
  fs::create_directories(path.parent_path());
  // The flush makes a failed write show here, while the stream's state can still be tested.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  return path;
}

}  // namespace support
