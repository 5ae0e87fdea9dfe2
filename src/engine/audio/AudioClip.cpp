/*
 * Turns the bytes of a WAV file into 16-bit samples held in memory. The constructor checks the
 * file header, then finds the format and data chunks by name, so other chunks may stand around
 * them. The format is read first because the check on the data's length needs the channel count.
 * Broken input ends in a DataError, while a file that gives no bytes makes LoadAsset return null.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kHighestRate = 192000;

// Starts from the last byte, so the first one ends up lowest: the bytes 44 AC give 0xAC44, or
// 44100. Bounds are the caller's duty.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
  return value;
}

std::string_view FindChunk(std::string_view wav, std::string_view name, Place place) {
  for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
    const std::size_t size = LittleEndian(wav, at + 4, 4);
    const std::string_view body = wav.substr(at + kChunkHeaderSize, size);
    // substr cuts off at the end of the file, so a body shorter than its declared size shows that
    // bytes are missing.
    if (body.size() < size) throw DataError(place, "the file is cut short");
    if (wav.substr(at, 4) == name) return body;
    at += kChunkHeaderSize + size + size % 2;  // Chunks are padded to an even size.
  }
  throw DataError(place, fmt::format("there is no \"{}\" chunk", name));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& name) {
  const std::string path = "sounds/" + name + ".wav";
  const auto bytes = Resources::ReadFile(path);
  return bytes ? std::make_shared<AudioClip>(*bytes, Place::In(path)) : nullptr;
}

AudioClip::AudioClip(std::string_view wav, Place place) {
  if (wav.size() < kFileHeaderSize || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") {
    throw DataError(place, "not a WAV file");
  }
  ReadFormat(FindChunk(wav, "fmt ", place), place);

  const std::string_view data = FindChunk(wav, "data", place);
  if (data.empty()) throw DataError(place, "there are no samples");
  // Each moment takes 2 bytes a channel, so stereo data must be a multiple of 4. ReadFormat has
  // already limited channels_ to 1 or 2, which keeps the divisor above zero.
  if (data.size() % (2 * static_cast<std::size_t>(channels_)) != 0) {
    throw DataError(place, "the last sample is cut short");
  }
  samples_.resize(data.size() / 2);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // The cast restores the sign: 0xFFFF becomes -1.
    samples_[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
  }
}

void AudioClip::ReadFormat(std::string_view chunk, Place place) {
  if (chunk.size() < kFormatSize || LittleEndian(chunk, 0, 2) != kPcm ||
      LittleEndian(chunk, 14, 2) != 16) {
    throw DataError(place, "the samples must be 16-bit PCM");
  }
  channels_ = static_cast<int>(LittleEndian(chunk, 2, 2));
  if (channels_ != 1 && channels_ != 2) throw DataError(place, "the sound must be mono or stereo");
  const std::uint32_t rate = LittleEndian(chunk, 4, 4);
  // A rate of 0 would make Length divide by zero.
  if (rate == 0 || rate > kHighestRate) throw DataError(place, "the sample rate is out of range");
  rate_ = static_cast<int>(rate);
}

}  // namespace engine
