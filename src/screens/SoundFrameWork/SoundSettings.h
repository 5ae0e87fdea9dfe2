#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scenes/Settings.h"
#include "screens/SoundFrameWork/SoundEnums.h"

namespace game {

/// How the sound system is built, and what a request that uses defaults sounds like.
struct SoundSettings final : engine::Settings {
  bool MusicChannel = true;
  int NumberOfSoundChannels = 5;
  /// The player's own volumes replace these once the profile is known.
  float masterMusicVolume = 1;
  float masterSoundVolume = 1;
  float defaultVolume = 1;
  float defaultPitch = 1;
  QueueBehaviour_default defaultQueueBehaviour = QueueBehaviour_default::NoQueue;
  bool defaultMusicLoop = true;
  /// Output groups, by name. Every channel is mixed into the one output, so they route nothing.
  std::optional<std::string> MusicMixerGroup;
  std::optional<std::string> NewSoundMixerGroup;

  void ListFields(engine::FieldList& list) override {
    list("MusicChannel", MusicChannel);
    list("NumberOfSoundChannels", NumberOfSoundChannels);
    list("masterMusicVolume", masterMusicVolume);
    list("masterSoundVolume", masterSoundVolume);
    list("defaultVolume", defaultVolume);
    list("defaultPitch", defaultPitch);
    list("defaultQueueBehaviour", defaultQueueBehaviour);
    list("defaultMusicLoop", defaultMusicLoop);
    list("MusicMixerGroup", MusicMixerGroup);
    list("NewSoundMixerGroup", NewSoundMixerGroup);
  }
  void AfterRead() override;
};

/// One entry of the store: a sound effect under an alias. Entries that share an alias are variants,
/// one of which is picked for each request.
struct SoundParity {
  std::string Alias = "none";
  /// Play with the system's default volume, pitch and queue rather than this entry's.
  bool useDefaults = true;
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  QueueBehaviour queue = QueueBehaviour::Use_Default;

  SoundParity() = default;
  /// Under the clip's own name.
  explicit SoundParity(std::shared_ptr<engine::AudioClip> fromClip)
      : Alias(fromClip ? fromClip->Name() : "none"), clip(std::move(fromClip)) {}

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("useDefaults", useDefaults);
    list("clip", clip);
    list("volume", volume);
    list("pitch", pitch);
    list("queue", queue);
  }
};

/// A store entry for music, which may loop.
struct MusicParity : SoundParity {
  LoopBehaviour loop = LoopBehaviour::Use_Default;

  using SoundParity::SoundParity;

  void ListFields(engine::FieldList& list) {
    SoundParity::ListFields(list);
    list("loop", loop);
  }
};

/// Every alias that the game can play, bound to its clips.
struct SoundStoreSettings final : engine::Settings {
  std::vector<SoundParity> Sounds;
  std::vector<MusicParity> Musics;

  void ListFields(engine::FieldList& list) override {
    list("Sounds", Sounds);
    list("Musics", Musics);
  }
  void AfterRead() override;
};

}  // namespace game
