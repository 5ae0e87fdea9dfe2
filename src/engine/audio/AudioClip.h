#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenes/Resources.h"

namespace engine {

/// A sound, stored as assets/sounds/NAME.wav in 16-bit PCM, mono or stereo.
class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& name);

  /// From the bytes of a WAV file. Throws DataError at `place` if they are broken or hold no sound.
  AudioClip(std::string_view wav, Place place);

  /// In seconds, at pitch 1.
  float Length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(channels_ * rate_);
  }
  int Channels() const { return channels_; }
  /// Samples a second, in each channel.
  int Rate() const { return rate_; }
  /// For stereo, left and right by turns.
  const std::vector<std::int16_t>& Samples() const { return samples_; }

 private:
  void ReadFormat(std::string_view chunk, Place place);

  int channels_ = 0;
  int rate_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
