#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder that holds the running program, whatever the working directory.
std::filesystem::path ProgramFolder();

/// A program's folder under $XDG_DATA_HOME. Throws if the user has no home.
std::filesystem::path UserDataFolder(std::string_view program);

}  // namespace platform
