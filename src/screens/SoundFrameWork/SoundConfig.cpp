/*
 * Builds play requests from a bare clip, a store entry or explicit values. Volume, pitch and the
 * loop flag are settled here, from the sound system if there is one. The queue behaviour may stay
 * at Use_Default, which the channel resolves when it receives the request.
 */
#include "screens/SoundFrameWork/SoundConfig.h"

#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

SoundConfig::SoundConfig(std::shared_ptr<engine::AudioClip> clip) : Clip(std::move(clip)) {
  // Without a system, volume and pitch keep the 1 that the struct gives them.
  if (const SoundSystem* system = SoundSystem::i()) {
    Volume = system->defaultVolume;
    Pitch = system->defaultPitch;
  }
}

SoundConfig::SoundConfig(const SoundParity& entry) : SoundConfig(entry.clip) {
  Alias = entry.Alias;
  // An entry that uses the defaults keeps the volume and pitch already set by the constructor
  // above, and its own queue setting is ignored.
  if (!entry.useDefaults) {
    Volume = entry.volume;
    Pitch = entry.pitch;
    Queue = entry.queue;
  }
}

SoundConfig::SoundConfig(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                         float fadeIn, float fadeOut, QueueBehaviour queue,
                         std::function<void()> onClipFinish, std::string alias)
    : Alias(std::move(alias)),
      Volume(volume),
      Pitch(pitch),
      Clip(std::move(clip)),
      FadeInTime(fadeIn),
      FadeOutTime(fadeOut),
      OnClipFinish(std::move(onClipFinish)),
      Queue(queue) {}

bool MusicConfig::ResolveLoop(LoopBehaviour loop) {
  switch (loop) {
    case LoopBehaviour::Loop:
      return true;
    case LoopBehaviour::NoLoop:
      return false;
    case LoopBehaviour::Use_Default:
      break;
  }
  // The answer is fixed when the request is built; a later change of the default does not reach
  // it.
  const SoundSystem* system = SoundSystem::i();
  return system ? system->defaultMusicLoop : SoundSettings().defaultMusicLoop;
}

MusicConfig::MusicConfig(std::shared_ptr<engine::AudioClip> clip)
    : SoundConfig(std::move(clip)), Loop(ResolveLoop(LoopBehaviour::Use_Default)) {}

// The entry's own loop setting counts only when it does not use the defaults.
MusicConfig::MusicConfig(const MusicParity& entry)
    : SoundConfig(entry),
      Loop(ResolveLoop(entry.useDefaults ? LoopBehaviour::Use_Default : entry.loop)) {}

MusicConfig::MusicConfig(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                         float fadeIn, float fadeOut, QueueBehaviour queue,
                         std::function<void()> onClipFinish, std::string alias, LoopBehaviour loop)
    : SoundConfig(std::move(clip), volume, pitch, fadeIn, fadeOut, queue, std::move(onClipFinish),
                  std::move(alias)),
      Loop(ResolveLoop(loop)) {}

}  // namespace game
