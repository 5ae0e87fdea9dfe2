#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "screens/SoundFrameWork/SoundConfig.h"
#include "screens/SoundFrameWork/SoundSource.h"
#include "screens/SoundFrameWork/SoundStore.h"

namespace game {

/// Plays sounds and music by alias over a few channels, kept across scenes. A sound goes to the
/// first idle channel, or else to the one that will be free soonest; music has a channel of its
/// own. Two master volumes, the player's, scale every channel of their kind.
///
///     if (auto* sound = SoundSystem::i()) sound->PlayClipAlias("click");
class SoundSystem final : public engine::Component {
 public:
  static constexpr auto prefsPathFromResources = "SoundSystemSettings";
  /// Logs what the system and its channels do with each request.
  static inline bool debug = false;

  /// Keep one instance across scenes; a later one destroys its own object.
  bool isPersistent = true;
  std::vector<engine::Handle<SoundSource>> sources;
  engine::Handle<MusicSource> musicSource;
  /// Every child of the system's object, the channels among them.
  std::vector<engine::Handle<engine::Object>> childs;
  engine::Handle<SoundStore> soundStore;

  // Copies of the settings.
  bool MusicChannel = true;
  int NumberOfSoundChannels = 5;
  float masterMusicVolume = 1;
  float masterSoundVolume = 1;
  float defaultVolume = 1;
  float defaultPitch = 1;
  QueueBehaviour_default defaultQueueBehaviour = QueueBehaviour_default::NoQueue;
  bool defaultMusicLoop = true;
  std::optional<std::string> MusicMixerGroup;
  std::optional<std::string> NewSoundMixerGroup;

  std::shared_ptr<engine::Settings> SoundSystemSetttings_Object;
  std::shared_ptr<SoundSettings> settings;

  ChangeVolumeHandler OnSoundMasterVolumeChanged;
  ChangeVolumeHandler OnMusicMasterVolumeChanged;

  /// The one that was set, else the first among the loaded objects; null when there is none.
  static SoundSystem* i();
  static SoundSystem* instance() { return i(); }
  static void SetInstance(SoundSystem* system);

  /// Takes the settings and builds the channels. Without the store, the one beside it.
  void Initialize(std::shared_ptr<engine::Settings> asset, SoundStore* store = nullptr);
  void InitializeVolumes(float masterSound, float masterMusic);

  float MasterSoundVolume() const { return masterSoundVolume; }
  float MasterMusicVolume() const { return masterMusicVolume; }
  /// Clamped to 0..1, and announced even when it is unchanged.
  void MasterSoundVolume(float value);
  void MasterMusicVolume(float value);

  std::optional<SoundParity> GetSoundByAlias(const std::string& alias);
  std::optional<MusicParity> GetMusicByAlias(const std::string& alias);

  /// The channel that took the request, also when it queued or dropped it; null when none did.
  SoundSource* PlayClipAlias(const std::string& Alias, bool UseDefaultValues = false,
                             float fadeIn = 0, float fadeOut = 0,
                             std::function<void()> OnFinish = {});
  SoundSource* PlayClipAlias(const std::string& Alias, float volume, float pitch,
                             QueueBehaviour queue = QueueBehaviour::Use_Default, float fadeIn = 0,
                             float fadeOut = 0, std::function<void()> OnFinish = {});
  SoundSource* PlayClipCustom(std::shared_ptr<engine::AudioClip> clip);
  SoundSource* PlayClipCustom(std::shared_ptr<SoundConfig> request);
  SoundSource* PlayClipCustom(std::shared_ptr<engine::AudioClip> clip, float volumen);
  /// A pitch below -3 stands for the default pitch.
  SoundSource* PlayClipCustom(std::shared_ptr<engine::AudioClip> clip, float volumen, float pitch,
                              float fadeInTime = 0, float fadeOutTime = 0,
                              std::function<void()> onFinish = {},
                              QueueBehaviour queue = QueueBehaviour::Use_Default);

  SoundSource* PlayMusicAlias(const std::string& Alias, bool UseDefaultValues = false,
                              float fadeIn = 0, float fadeOut = 0,
                              std::function<void()> OnFinish = {});
  SoundSource* PlayMusicAlias(const std::string& Alias, float volume, float pitch,
                              LoopBehaviour loop = LoopBehaviour::Use_Default,
                              QueueBehaviour queue = QueueBehaviour::Use_Default, float fadeIn = 0,
                              float fadeOut = 0, std::function<void()> OnFinish = {});
  SoundSource* PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip);
  SoundSource* PlayMusicCustom(std::shared_ptr<MusicConfig> request);
  SoundSource* PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip, float volumen);
  SoundSource* PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip, float volumen, bool loop,
                               float pitch = -4, float fadeInTime = 0, float fadeOutTime = 0,
                               std::function<void()> onFinish = {},
                               QueueBehaviour queue = QueueBehaviour::Use_Default);

  void FadeMusic(float time, float targetVolume, std::function<void()> OnFinish = {});
  void FadeSound(SoundSource& source, float time, float targetVolume,
                 std::function<void()> Onfinish = {});
  /// The first channel that is playing this alias; false when there is none.
  bool FadeSound(const std::string& Alias, float time, float targetVolume,
                 std::function<void()> Onfinish = {});
  bool IsPlayingMusic(const std::string& Alias) const;
  bool IsPlayingSound(const std::string& Alias) const;
  /// Stops the first channel that is playing this clip, and only that one.
  void StopClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeOut = 0,
                std::function<void()> OnFinish = {});
  /// StopClip for the clip of every entry with this alias.
  void StopClipAlias(const std::string& alias, float fadeOut = 0,
                     std::function<void()> OnFinish = {});
  void StopMusic(float fadeOut = 0, std::function<void()> OnFinish = {});

  void ListFields(engine::FieldList& list) override { list("isPersistent", isPersistent); }

 private:
  void OnCreated() override;

  /// The first idle channel, else the one that frees soonest; null without channels.
  SoundSource* ChooseChannel() const;
  SoundSource* Send(SoundSource* channel, std::shared_ptr<SoundConfig> request) const;
  SoundSource* SendMusic(std::shared_ptr<MusicConfig> request) const;
  SoundSource& MakeChannel(engine::Object& object, int number);
  bool Plays(const SoundSource& channel, const std::string& alias) const;

  static inline engine::Handle<SoundSystem> instance_;
};

}  // namespace game
