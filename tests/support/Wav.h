#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace support {

/// The bytes of a 16-bit PCM file with the usual 44-byte header.
std::string Wav(const std::vector<std::int16_t>& samples, int rate, int channels = 1);

}  // namespace support
