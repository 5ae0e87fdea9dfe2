/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each clip, made at
 * its first use and kept until the end. Open leaves the device paused, Start resumes it, and Tidy
 * pauses it again after a time without voices. Tidy must be called regularly, since nothing else
 * notices that a sound has ended.
 */
#include "platform/desktop/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace platform {
namespace {

/// Lets the last sound leave the system's buffers, and spares a run of clicks a waking for each.
constexpr std::chrono::seconds kSleepDelay{1};

// Its parameters must match ALSA's handler type, as ALSA calls it through a pointer.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool IsSounding(ALuint source) {
  // If the query fails, the source counts as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

struct SoundDevice::Connection {
  // A context must not be current when it is destroyed, and must be gone before its device closes.
  // Either may be missing if Open gave up halfway.
  ~Connection() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

void SoundDevice::QuietenLibraries() {
  // The user's own settings hold. PortAudio only tries the other drivers again, and noisily.
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
  // The minus leaves PortAudio out, and the trailing comma keeps the other drivers in the search.
  setenv("ALSOFT_DRIVERS", "-port,", /*replace=*/0);

  // ALSA has no such setting. It stays loaded, so that OpenAL finds it as it is left here.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  // Our sounds come from no direction, so they are not to be filtered for headphones.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto connection = std::make_unique<Connection>();
  connection->device = alcOpenDevice(nullptr);
  if (!connection->device) return nullptr;
  connection->context = alcCreateContext(connection->device, attributes);
  if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
  alcDevicePauseSOFT(connection->device);
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

SoundDevice::~SoundDevice() {
  // Sources go first, since a buffer that is attached to one cannot be deleted. Both need the
  // context, which connection_ releases after this body.
  for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void SoundDevice::Start(Voice voice, const Clip& clip, float position, Tone tone) {
  // Nothing is left to play, as when a clip of 2 seconds would join in at 2.3.
  if (position >= clip->Length()) return;
  ALuint source = 0;
  alGenSources(1, &source);
  // OpenAL has no source to spare, so the sound is dropped.
  if (source == 0) return;
  sources_[voice] = source;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  alSourcef(source, AL_SEC_OFFSET, position);
  Adjust(voice, tone);
  if (!std::exchange(awake_, true)) alcDeviceResumeSOFT(connection_->device);
  alSourcePlay(source);
  lastSoundAt_ = std::chrono::steady_clock::now();
}

void SoundDevice::Adjust(Voice voice, Tone tone) {
  const auto found = sources_.find(voice);
  if (found == sources_.end()) return;
  alSourcef(found->second, AL_GAIN, tone.level);
  alSourcef(found->second, AL_PITCH, tone.pitch);
}

void SoundDevice::Stop(Voice voice) {
  // Does nothing for a voice that has already ended and been tidied away.
  if (const auto entry = sources_.extract(voice)) alDeleteSources(1, &entry.mapped());
}

void SoundDevice::Tidy() {
  const Moment now = std::chrono::steady_clock::now();
  // Noted before the ended voices go: if the last is found ended at 10.0 s, the device sleeps at
  // the first call after 11.0 s. It never sleeps while a voice has a source.
  if (!sources_.empty()) lastSoundAt_ = now;
  for (auto next = sources_.begin(); next != sources_.end();) {
    // Copied, and the iterator moved on, before Stop removes the entry.
    const auto [voice, source] = *next++;
    if (!IsSounding(source)) Stop(voice);
  }
  if (awake_ && now - lastSoundAt_ > kSleepDelay) {
    alcDevicePauseSOFT(connection_->device);
    awake_ = false;
  }
}

unsigned SoundDevice::BufferFor(const Clip& clip) {
  // A new entry is 0, which is never the name of a buffer. The key shares ownership, so the clip
  // lives as long as its buffer.
  ALuint& buffer = buffers_[clip];
  if (buffer == 0) {
    const auto& samples = clip->Samples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                 clip->Rate());
  }
  return buffer;
}

}  // namespace platform
