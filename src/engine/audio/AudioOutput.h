#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// Where sounds are heard. An output is the current one for as long as it lives. The engine keeps
/// the time of every sound itself, so the game behaves the same when there is none.
class AudioOutput {
 public:
  /// Stands for one stretch of sound, and is never used for another.
  using Voice = std::uint64_t;

  struct Tone {
    /// Above 0, up to 1.
    float level = 1;
    /// Above 0.
    float pitch = 1;

    friend bool operator==(Tone, Tone) = default;
  };

  static AudioOutput* Current() { return current_; }

  AudioOutput(const AudioOutput&) = delete;

  /// Sounds the clip from `position` seconds into it. A voice that is not stopped ends by itself.
  virtual void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float position,
                     Tone tone) = 0;
  /// These ignore a voice that is unknown or has ended.
  virtual void Adjust(Voice voice, Tone tone) = 0;
  virtual void Stop(Voice voice) = 0;

 protected:
  AudioOutput() { current_ = this; }
  ~AudioOutput() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline AudioOutput* current_ = nullptr;
};

}  // namespace engine
