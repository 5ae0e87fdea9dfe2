/*
 * Builds a WAV file in memory from nested chunks, each led by its name and its body's size.
 */
#include "support/Wav.h"

namespace support {
namespace {

// Lowest byte first: 300 in two bytes gives 2C 01, and a sample of -2 gives FE FF.
std::string Bytes(std::size_t value, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(const char* name, const std::string& body) {
  return name + Bytes(body.size(), 4) + body;
}

}  // namespace

std::string Wav(const std::vector<std::int16_t>& samples, int rate, int channels) {
  const std::string format = Bytes(1, 2) + Bytes(channels, 2) + Bytes(rate, 4) +
                             Bytes(std::size_t{2} * rate * channels, 4) +
                             Bytes(std::size_t{2} * channels, 2) + Bytes(16, 2);
  std::string data;
  for (const std::int16_t sample : samples) data += Bytes(sample, 2);
  // With two samples the RIFF size is 4 + 24 + 12 = 40.
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace support
