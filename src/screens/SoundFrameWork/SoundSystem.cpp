/*
 * Routes requests to play, fade and stop audio to a set of sound channels and one music channel,
 * which live on children of the system's own object. A request by alias takes an entry from the
 * store, turns it into a config and hands that to a channel; a custom request brings its own clip
 * or config. Initialize has to run first with settings of the right class: until then there are no
 * channels, and play requests return null. The master volumes are kept here and announced through
 * two signals that the channels are given when they are built.
 */
#include "screens/SoundFrameWork/SoundSystem.h"

#include "core/Trace.h"
#include "engine/base/Maths.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"

namespace game {
namespace {

// The lowest pitch that is taken literally. Anything below it, such as -4, leaves the pitch that
// the config's constructor set.
constexpr float kUseDefaultPitch = -3;

void NotFound(const std::string& alias) {
  if (SoundSystem::debug) Trace::LogWarning("Alias: " + alias + " not found");
}

void MissingClip() {
  if (SoundSystem::debug) Trace::LogError("SoundSystem: the clip to play is missing");
}

}  // namespace

SoundSystem* SoundSystem::i() {
  // The search runs while the handle is empty; what it finds is stored, so later calls skip the
  // search.
  if (!instance_) instance_ = engine::World::Find<SoundSystem>();
  return instance_.Get();
}

void SoundSystem::SetInstance(SoundSystem* system) { instance_ = system; }

void SoundSystem::OnCreated() {
  // A system that is not persistent takes over as the instance even when another one is already
  // set.
  if (!isPersistent) return SetInstance(this);
  // i() may itself find and store a system by searching, so SetInstance is needed just when the
  // search comes back empty. If the instance then turns out to be another system, this one is the
  // latecomer and its whole object goes.
  if (!i()) SetInstance(this);
  if (i() != this) return Owner().Destroy();
  Owner().KeepAcrossScenes();
}

void SoundSystem::Initialize(std::shared_ptr<engine::Settings> asset, SoundStore* store) {
  SoundSystemSetttings_Object = std::move(asset);
  settings = std::dynamic_pointer_cast<SoundSettings>(SoundSystemSetttings_Object);
  // With an asset of another class the defaults stay in place and no channel is built.
  if (!settings) return;
  // The copies come before the channels, because those are built from the channel count and the
  // master volumes read here.
  MusicChannel = settings->MusicChannel;
  NumberOfSoundChannels = settings->NumberOfSoundChannels;
  masterMusicVolume = settings->masterMusicVolume;
  masterSoundVolume = settings->masterSoundVolume;
  defaultVolume = settings->defaultVolume;
  defaultPitch = settings->defaultPitch;
  defaultQueueBehaviour = settings->defaultQueueBehaviour;
  defaultMusicLoop = settings->defaultMusicLoop;
  MusicMixerGroup = settings->MusicMixerGroup;
  NewSoundMixerGroup = settings->NewSoundMixerGroup;

  soundStore = store ? store : Owner().Get<SoundStore>();
  childs.clear();
  for (engine::Object* child : Owner().ChildrenSnapshot()) childs.emplace_back(*child);

  // Children that already exist become channels first, and only the shortfall is created. With 5
  // channels wanted and 3 children, those become 1 to 3, and 4 and 5 are new; with 7 children, the
  // last two are destroyed. The loop walks a snapshot since it removes children on the way.
  int made = 0;
  for (engine::Object* child : Owner().ChildrenSnapshot()) {
    if (made < NumberOfSoundChannels) {
      sources.emplace_back(MakeChannel(*child, ++made));
    } else {
      child->Destroy();
    }
  }
  while (made < NumberOfSoundChannels) {
    engine::Object& child = engine::Object::Create({}, &Owner());
    childs.emplace_back(child);
    sources.emplace_back(MakeChannel(child, ++made));
  }

  // Made after the loops above, which would otherwise take this child for a sound channel or
  // destroy it as surplus.
  if (MusicChannel) {
    engine::Object& child = engine::Object::Create("MusicChannel", &Owner());
    auto& music = child.Add<MusicSource>();
    // The lambda reads defaultQueueBehaviour when it is called, so a later change to the field
    // reaches channels that already exist.
    music.Initialize(child.Add<engine::AudioSource>(), masterMusicVolume,
                     OnMusicMasterVolumeChanged, [this] { return defaultQueueBehaviour; });
    childs.emplace_back(child);
    musicSource = music;
  }
}

// Turns an object into a sound channel. An AudioSource or SoundSource that it already carries is
// reused and a missing one is added, so children prepared in advance and newly created ones both
// fit. The channel gets the current master volume along with the signal for later changes.
SoundSource& SoundSystem::MakeChannel(engine::Object& object, int number) {
  object.name = "SoundChannel-" + std::to_string(number);
  auto* output = object.Get<engine::AudioSource>();
  if (!output) output = &object.Add<engine::AudioSource>();
  auto* channel = object.Get<SoundSource>();
  if (!channel) channel = &object.Add<SoundSource>();
  channel->Initialize(*output, masterSoundVolume, OnSoundMasterVolumeChanged,
                      [this] { return defaultQueueBehaviour; });
  return *channel;
}

void SoundSystem::InitializeVolumes(float masterSound, float masterMusic) {
  MasterSoundVolume(masterSound);
  MasterMusicVolume(masterMusic);
}

void SoundSystem::MasterSoundVolume(float value) {
  // The field is written before the signal goes out, so a listener that reads the getter sees the
  // value it was sent: 1.4 is 1 in both places.
  masterSoundVolume = engine::Clamp01(value);
  OnSoundMasterVolumeChanged.Emit(masterSoundVolume);
}

void SoundSystem::MasterMusicVolume(float value) {
  masterMusicVolume = engine::Clamp01(value);
  OnMusicMasterVolumeChanged.Emit(masterMusicVolume);
}

std::optional<SoundParity> SoundSystem::GetSoundByAlias(const std::string& alias) {
  // Callers treat a missing store like an unknown alias, so with debug on both warnings appear.
  if (!soundStore) {
    if (debug) Trace::LogWarning("No se encontró el SoundStore!");
    return std::nullopt;
  }
  return soundStore->GetAlias(alias);
}

std::optional<MusicParity> SoundSystem::GetMusicByAlias(const std::string& alias) {
  if (!soundStore) {
    if (debug) Trace::LogWarning("No se encontró el SoundStore!");
    return std::nullopt;
  }
  return soundStore->GetMusicAlias(alias);
}

SoundSource* SoundSystem::ChooseChannel() const {
  SoundSource* soonest = nullptr;
  float least = 0;
  for (const auto& channel : sources) {
    if (!channel) continue;
    if (!channel->InUse()) return channel.Get();
    const float remaining = channel->TimeRemaining();
    if (!soonest || remaining < least) {
      soonest = channel.Get();
      least = remaining;
    }
  }
  return soonest;
}

// request must not be null: PlayClipCustom checks the one it receives, and the other callers build
// theirs. The channel is tested before the clip, so without a channel a missing clip goes
// unreported here.
SoundSource* SoundSystem::Send(SoundSource* channel, std::shared_ptr<SoundConfig> request) const {
  if (!channel) return nullptr;
  if (!request->Clip) {
    MissingClip();
    return nullptr;
  }
  channel->PlayClip(std::move(request));
  return channel;
}

// The counterpart of Send for music. There is nothing to choose, since all music goes through one
// channel, which does not exist if the settings turned it off.
SoundSource* SoundSystem::SendMusic(std::shared_ptr<MusicConfig> request) const {
  if (!musicSource) return nullptr;
  if (!request->Clip) {
    MissingClip();
    return nullptr;
  }
  musicSource->PlayClip(std::move(request));
  return musicSource.Get();
}

SoundSource* SoundSystem::PlayClipAlias(const std::string& Alias, bool UseDefaultValues,
                                        float fadeIn, float fadeOut,
                                        std::function<void()> OnFinish) {
  // Chosen before the lookup, so that without channels no entry is drawn and no warning is logged.
  SoundSource* const channel = ChooseChannel();
  if (!channel) return nullptr;
  std::optional<SoundParity> entry = GetSoundByAlias(Alias);
  if (!entry) {
    NotFound(Alias);
    return nullptr;
  }
  // entry is a copy, so the flag does not reach the store. It has to be set before the config is
  // built from the entry. Passing false does not clear a flag that the entry has of its own.
  if (UseDefaultValues) entry->useDefaults = true;
  auto request = std::make_shared<SoundConfig>(*entry);
  request->OnClipFinish = std::move(OnFinish);
  request->FadeInTime = fadeIn;
  request->FadeOutTime = fadeOut;
  return Send(channel, std::move(request));
}

SoundSource* SoundSystem::PlayClipAlias(const std::string& Alias, float volume, float pitch,
                                        QueueBehaviour queue, float fadeIn, float fadeOut,
                                        std::function<void()> OnFinish) {
  SoundSource* const channel = ChooseChannel();
  if (!channel) return nullptr;
  const std::optional<SoundParity> entry = GetSoundByAlias(Alias);
  if (!entry) {
    NotFound(Alias);
    return nullptr;
  }
  // Of the entry only the clip is used; volume, pitch and queue come from the caller. The alias
  // goes along so that Plays can later match the channel by it.
  return Send(channel, std::make_shared<SoundConfig>(entry->clip, volume, pitch, fadeIn, fadeOut,
                                                     queue, std::move(OnFinish), Alias));
}

SoundSource* SoundSystem::PlayClipCustom(std::shared_ptr<engine::AudioClip> clip) {
  // The comma operator logs first and then yields the null that is returned.
  if (!clip) return MissingClip(), nullptr;
  return Send(ChooseChannel(), std::make_shared<SoundConfig>(std::move(clip)));
}

SoundSource* SoundSystem::PlayClipCustom(std::shared_ptr<SoundConfig> request) {
  if (!request) {
    if (debug) Trace::LogError("SoundConfig is null");
    return nullptr;
  }
  // Send tests the clip too, but only once there is a channel; testing here reports the missing
  // clip in either case.
  if (!request->Clip) {
    if (debug) Trace::LogError("Clip is null");
    return nullptr;
  }
  return Send(ChooseChannel(), std::move(request));
}

SoundSource* SoundSystem::PlayClipCustom(std::shared_ptr<engine::AudioClip> clip, float volumen) {
  if (!clip) return MissingClip(), nullptr;
  auto request = std::make_shared<SoundConfig>(std::move(clip));
  request->Volume = volumen;
  return Send(ChooseChannel(), std::move(request));
}

SoundSource* SoundSystem::PlayClipCustom(std::shared_ptr<engine::AudioClip> clip, float volumen,
                                         float pitch, float fadeInTime, float fadeOutTime,
                                         std::function<void()> onFinish, QueueBehaviour queue) {
  if (!clip) return MissingClip(), nullptr;
  auto request = std::make_shared<SoundConfig>(std::move(clip));
  request->Volume = volumen;
  // -4 leaves the constructor's pitch, while -3 and 0.5 are written to the request.
  if (!(pitch < kUseDefaultPitch)) request->Pitch = pitch;
  request->FadeInTime = fadeInTime;
  request->FadeOutTime = fadeOutTime;
  request->OnClipFinish = std::move(onFinish);
  request->Queue = queue;
  return Send(ChooseChannel(), std::move(request));
}

SoundSource* SoundSystem::PlayMusicAlias(const std::string& Alias, bool UseDefaultValues,
                                         float fadeIn, float fadeOut,
                                         std::function<void()> OnFinish) {
  if (!musicSource) return nullptr;
  std::optional<MusicParity> entry = GetMusicByAlias(Alias);
  if (!entry) {
    NotFound(Alias);
    return nullptr;
  }
  // As with sounds, this changes the copy and must come before the config is built from it.
  if (UseDefaultValues) entry->useDefaults = true;
  auto request = std::make_shared<MusicConfig>(*entry);
  request->OnClipFinish = std::move(OnFinish);
  request->FadeInTime = fadeIn;
  request->FadeOutTime = fadeOut;
  return SendMusic(std::move(request));
}

SoundSource* SoundSystem::PlayMusicAlias(const std::string& Alias, float volume, float pitch,
                                         LoopBehaviour loop, QueueBehaviour queue, float fadeIn,
                                         float fadeOut, std::function<void()> OnFinish) {
  if (!musicSource) return nullptr;
  const std::optional<MusicParity> entry = GetMusicByAlias(Alias);
  if (!entry) {
    NotFound(Alias);
    return nullptr;
  }
  return SendMusic(std::make_shared<MusicConfig>(entry->clip, volume, pitch, fadeIn, fadeOut, queue,
                                                 std::move(OnFinish), Alias, loop));
}

SoundSource* SoundSystem::PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return MissingClip(), nullptr;
  return SendMusic(std::make_shared<MusicConfig>(std::move(clip)));
}

SoundSource* SoundSystem::PlayMusicCustom(std::shared_ptr<MusicConfig> request) {
  if (!request) {
    if (debug) Trace::LogError("musicConfig is null");
    return nullptr;
  }
  // A request without a clip is left to SendMusic, which reports it and returns null.
  return SendMusic(std::move(request));
}

SoundSource* SoundSystem::PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip, float volumen) {
  if (!clip) return MissingClip(), nullptr;
  auto request = std::make_shared<MusicConfig>(std::move(clip));
  request->Volume = volumen;
  return SendMusic(std::move(request));
}

SoundSource* SoundSystem::PlayMusicCustom(std::shared_ptr<engine::AudioClip> clip, float volumen,
                                          bool loop, float pitch, float fadeInTime,
                                          float fadeOutTime, std::function<void()> onFinish,
                                          QueueBehaviour queue) {
  if (!clip) return MissingClip(), nullptr;
  auto request = std::make_shared<MusicConfig>(std::move(clip));
  request->Volume = volumen;
  request->Loop = loop;
  // The declaration's default argument of -4 ends here, so a call that gives just clip, volume and
  // loop keeps the constructor's pitch.
  if (!(pitch < kUseDefaultPitch)) request->Pitch = pitch;
  request->FadeInTime = fadeInTime;
  request->FadeOutTime = fadeOutTime;
  request->OnClipFinish = std::move(onFinish);
  request->Queue = queue;
  return SendMusic(std::move(request));
}

void SoundSystem::FadeMusic(float time, float targetVolume, std::function<void()> OnFinish) {
  // Without a music channel nothing happens, and OnFinish is not called.
  if (musicSource) musicSource->FadeTo(time, targetVolume, std::move(OnFinish));
}

void SoundSystem::FadeSound(SoundSource& source, float time, float targetVolume,
                            std::function<void()> Onfinish) {
  source.FadeTo(time, targetVolume, std::move(Onfinish));
}

bool SoundSystem::FadeSound(const std::string& Alias, float time, float targetVolume,
                            std::function<void()> Onfinish) {
  for (const auto& channel : sources) {
    if (!channel || !Plays(*channel, Alias)) continue;
    // Moving the callback inside the loop is sound because the function returns right after. When
    // no channel matches, the callback is dropped and false is the only sign of it.
    channel->FadeTo(time, targetVolume, std::move(Onfinish));
    return true;
  }
  return false;
}

// LastClipPlayed is null on a channel that has played nothing, so it is tested before its alias is
// read. InUse is asked as well, because a clip that has ended may still be the last one played.
bool SoundSystem::Plays(const SoundSource& channel, const std::string& alias) const {
  return channel.LastClipPlayed && channel.LastClipPlayed->Alias == alias && channel.InUse();
}

bool SoundSystem::IsPlayingMusic(const std::string& Alias) const {
  return musicSource && Plays(*musicSource, Alias);
}

bool SoundSystem::IsPlayingSound(const std::string& Alias) const {
  return std::ranges::any_of(
      sources, [&](const auto& channel) { return channel && Plays(*channel, Alias); });
}

void SoundSystem::StopClip(const std::shared_ptr<engine::AudioClip>& clip, float fadeOut,
                           std::function<void()> OnFinish) {
  // Clips are matched by pointer, not by alias, so this also finds clips that were played through
  // PlayClipCustom. If no channel is playing the clip, OnFinish is never called.
  if (!clip) return;
  for (const auto& channel : sources) {
    if (!channel || !channel->LastClipPlayed || channel->LastClipPlayed->Clip != clip ||
        !channel->InUse()) {
      continue;
    }
    return channel->StopPlaying(fadeOut, std::move(OnFinish));
  }
}

void SoundSystem::StopClipAlias(const std::string& alias, float fadeOut,
                                std::function<void()> OnFinish) {
  const auto entries = soundStore ? soundStore->GetAllAlias(alias) : std::nullopt;
  if (!entries) return NotFound(alias);
  // OnFinish is copied for each entry instead of moved, since several clips may be stopped. With
  // three entries of different clips, two of them playing, two channels receive it, so it must
  // tolerate more than one call.
  for (const SoundParity& entry : *entries) StopClip(entry.clip, fadeOut, OnFinish);
}

void SoundSystem::StopMusic(float fadeOut, std::function<void()> OnFinish) {
  if (musicSource) musicSource->StopPlaying(fadeOut, std::move(OnFinish));
}

}  // namespace game
