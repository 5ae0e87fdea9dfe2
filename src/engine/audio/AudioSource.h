#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/objects/Component.h"

namespace engine {

/// Plays one clip at a time, once. It counts in real frame time, whatever the time scale and
/// whether or not anything can be heard. It is silent while the game is paused, and stops when
/// disabled.
class AudioSource : public Component {
 public:
  /// A pitch beyond these counts as the nearer one, so every sound ends.
  static constexpr float kLowestPitch = 0.1f;
  static constexpr float kHighestPitch = 10;

  /// From 0 to 1. At 0 the clip goes on unheard, and costs nothing.
  float level = 1;
  /// At 2 the clip is an octave higher and takes half the time.
  float pitch = 1;

  /// Cuts off whatever was playing. Nothing plays without a clip, or on a source that is not live.
  void Play(std::shared_ptr<AudioClip> clip);
  void Stop();

  bool IsPlaying() const { return playing_ && Reached() < clip_->Length(); }
  /// Seconds into the clip, as it is at pitch 1; 0 when it is not playing.
  float Position() const { return IsPlaying() ? static_cast<float>(Reached()) : 0; }
  /// The clip that was played last.
  const std::shared_ptr<AudioClip>& CurrentClip() const { return clip_; }

  void ListFields(FieldList& list) override;

 private:
  void OnEnabled() override { paused_ = false; }
  void OnLaidOut() override { Sync(); }
  void OnDisabled() override { Stop(); }
  void OnPauseChanged(bool paused) override;

  double Reached() const;
  /// Takes up the fields, and makes the output follow.
  void Sync();
  void Silence();

  std::shared_ptr<AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  /// As they were at the real time `syncedAt_`.
  double position_ = 0;
  AudioOutput::Tone tone_;
  double syncedAt_ = 0;
  std::optional<AudioOutput::Voice> voice_;
};

}  // namespace engine
