#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a file; nothing if it cannot be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
