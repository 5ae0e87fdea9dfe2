/*
 * Reads a file block by block into one string.
 */
#include "engine/base/Files.h"

#include <array>
#include <fstream>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  std::array<char, 16384> block;
  // The last block usually falls short and fails the read, but gcount still reports its bytes.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), file.gcount());
  }
  if (!file.eof() || file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
