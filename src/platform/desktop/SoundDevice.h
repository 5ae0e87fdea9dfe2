#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace platform {

/// The open audio device behind Speakers. Any call may block, and all must come from one thread.
class SoundDevice {
 public:
  using Voice = engine::AudioOutput::Voice;
  using Tone = engine::AudioOutput::Tone;
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Moment = std::chrono::steady_clock::time_point;

  /// Keeps the sound libraries from printing their search for a device. Call it before Open.
  static void QuietenLibraries();
  /// Null if there is no device. It begins asleep.
  static std::unique_ptr<SoundDevice> Open();

  ~SoundDevice();

  Moment OpenedAt() const { return openedAt_; }
  /// A device that is awake mixes all the time, even if only silence.
  bool IsAwake() const { return awake_; }

  void Start(Voice voice, const Clip& clip, float position, Tone tone);
  void Adjust(Voice voice, Tone tone);
  void Stop(Voice voice);
  /// Frees the voices that have ended, and falls asleep once there has been none for a while.
  void Tidy();

 private:
  struct Connection;

  explicit SoundDevice(std::unique_ptr<Connection> connection);

  unsigned BufferFor(const Clip& clip);

  std::unique_ptr<Connection> connection_;
  std::map<Clip, unsigned> buffers_;
  std::map<Voice, unsigned> sources_;
  Moment openedAt_ = std::chrono::steady_clock::now();
  Moment lastSoundAt_;
  bool awake_ = false;
};

}  // namespace platform
