#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "screens/SoundFrameWork/SoundSettings.h"

namespace game {

/// One play request, as a channel receives it. A channel writes back what it resolves: the queue
/// behaviour and the fades clamped to the clip.
struct SoundConfig {
  std::string Alias;
  float Volume = 1;
  float Pitch = 1;
  std::shared_ptr<engine::AudioClip> Clip;
  /// In seconds of game time.
  float FadeInTime = 0;
  float FadeOutTime = 0;
  /// When the clip has played to its end. Not when it was cut off by another.
  std::function<void()> OnClipFinish;
  QueueBehaviour Queue = QueueBehaviour::Use_Default;

  SoundConfig() = default;
  SoundConfig(const SoundConfig&) = default;
  SoundConfig& operator=(const SoundConfig&) = default;
  virtual ~SoundConfig() = default;

  /// With the system's default volume and pitch.
  explicit SoundConfig(std::shared_ptr<engine::AudioClip> clip);
  /// With the entry's clip and alias, and its settings unless it uses the defaults.
  explicit SoundConfig(const SoundParity& entry);
  SoundConfig(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch, float fadeIn,
              float fadeOut, QueueBehaviour queue, std::function<void()> onClipFinish,
              std::string alias);

  void FireOnClipFinish() const {
    if (OnClipFinish) OnClipFinish();
  }
};

/// A request for the music channel.
struct MusicConfig : SoundConfig {
  bool Loop = true;

  /// The loop flag that a behaviour stands for now.
  static bool ResolveLoop(LoopBehaviour loop);

  MusicConfig() : Loop(ResolveLoop(LoopBehaviour::Use_Default)) {}
  MusicConfig(const MusicConfig&) = default;
  MusicConfig& operator=(const MusicConfig&) = default;

  explicit MusicConfig(std::shared_ptr<engine::AudioClip> clip);
  explicit MusicConfig(const MusicParity& entry);
  explicit MusicConfig(const SoundConfig& request)
      : SoundConfig(request), Loop(ResolveLoop(LoopBehaviour::Use_Default)) {}
  MusicConfig(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch, float fadeIn,
              float fadeOut, QueueBehaviour queue, std::function<void()> onClipFinish,
              std::string alias, LoopBehaviour loop);
};

}  // namespace game
