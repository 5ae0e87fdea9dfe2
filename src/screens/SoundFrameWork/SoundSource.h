#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "screens/SoundFrameWork/SoundConfig.h"

namespace game {

/// Carries a new master volume to the channels of its kind.
using ChangeVolumeHandler = engine::Signal<float>;
/// Answers the system's default queue behaviour as it is now.
using GetDefaultQueueBehaviourDelegate = std::function<QueueBehaviour_default()>;

/// One channel of the sound system: an audio output with a queue of waiting requests, fades, and
/// word of when a clip has ended. Its waits and fades run in game time, so they hold while the game
/// is stopped; the clip itself sounds on.
///
/// Levels are the channel's own, from 0 to 1; the output sounds at that times the master volume.
class SoundSource : public engine::Component {
 public:
  /// The last request that the channel started; it stays after the clip has ended.
  std::shared_ptr<SoundConfig> LastClipPlayed;
  /// First in, first out.
  std::deque<std::shared_ptr<SoundConfig>> Queue;
  float myMasterVolume = 1;

  /// Listens to the master volume of its kind from here on.
  virtual void Initialize(engine::AudioSource& output, float initialMasterVolume,
                          ChangeVolumeHandler& masterVolumeChanged,
                          GetDefaultQueueBehaviourDelegate getDefaultQueueBehaviour);

  bool InUse() const;
  float AudioVolume() const;
  void AudioVolume(float value);
  engine::AudioSource* Output() const { return output_.Get(); }

  /// Starts, queues or drops the request. Nothing happens without a request or a clip.
  virtual void PlayClip(std::shared_ptr<SoundConfig> request);
  /// At once, with no callback, and forgets the queue.
  void StopPlaying();
  /// Fades out, then stops and calls `OnFinish` and the request's own callback. On an idle channel
  /// it calls `OnFinish` at once.
  void StopPlaying(float FadeOut, std::function<void()> OnFinish = {});
  /// Skips to the next queued request, if there is one.
  virtual void Next();
  /// Seconds until the channel is free: 0 when idle, else the rest of its clip and the whole of
  /// every queued one.
  float TimeRemaining() const;
  /// Below the current level, a fade to silence; otherwise a rise from silence to `volume`.
  void FadeTo(float time, float volume, std::function<void()> OnFadeFinish = {});

 protected:
  /// After a clip ends: with `loop`, plays the last request again; otherwise the next in the queue.
  virtual void CheckQueue(bool loop = false);
  /// What a repeat of the last request changes in it.
  virtual void PrepareRepeat(SoundConfig& /*request*/) {}
  /// What the current clip has left to play, in seconds.
  float ClipRemaining() const;

  engine::TaskHandle currentWait;
  engine::TaskHandle currentFade;

 private:
  void VolumeChange(float MasterVolume);
  void StartFade(float time, float target, bool in, std::function<void()> onFinish);
  engine::Task Fade(float time, float target, bool in, std::function<void()> onFinish);
  engine::Task WaitForEnd(std::shared_ptr<SoundConfig> request);
  void Note(const char* what, const SoundConfig& request) const;

  engine::Handle<engine::AudioSource> output_;
  GetDefaultQueueBehaviourDelegate GetDefaultQueueBehaviour;
};

/// The music channel. A looping piece repeats until another request cuts it off, whatever that
/// request asks; behind a piece that does not loop, a request may queue.
class MusicSource final : public SoundSource {
 public:
  void PlayClip(std::shared_ptr<SoundConfig> request) override;
  void AddMusicToQueue(std::shared_ptr<MusicConfig> request);

 protected:
  void CheckQueue(bool loop = false) override;
  void PrepareRepeat(SoundConfig& request) override;

 private:
  bool LastLoops() const;
};

}  // namespace game
