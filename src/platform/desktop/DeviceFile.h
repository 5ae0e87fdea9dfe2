#pragma once

#include <filesystem>

namespace platform {

/// Makes the desktop into a phone: sets Device::Current() from the user's locale and then from a
/// JSON file, if `file` is not empty, which can also give the time zone and the safe area. The
/// screen must have its size already. Throws if the file is missing or wrong.
void DescribeDevice(const std::filesystem::path& file);

}  // namespace platform
