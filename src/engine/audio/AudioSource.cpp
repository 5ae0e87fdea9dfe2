/*
 * Works out how far a clip has got from real time alone, and makes the current output follow. Play
 * and the component's hooks lead to Sync, which brings the position up to date, takes up the
 * fields, then starts, adjusts or silences the voice.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/base/Maths.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

AudioOutput::Voice voiceCount = 0;

}  // namespace

void AudioSource::ListFields(FieldList& list) {
  list("level", level);
  list("pitch", pitch);
}

void AudioSource::Play(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  playing_ = clip_ && IsLive();
  position_ = 0;
  syncedAt_ = Time::RealElapsed();
  Sync();
}

void AudioSource::Stop() {
  if (IsPlaying()) Silence();
  // The output lags a little behind the frames, so a clip that has run its time is left to ring
  // out.
  voice_.reset();
  playing_ = false;
}

void AudioSource::OnPauseChanged(bool paused) {
  paused_ = paused;
  Sync();
}

double AudioSource::Reached() const {
  // Uses the pitch taken up by the last Sync, so a new value in the field does not alter time
  // already played.
  return position_ + (Time::RealElapsed() - syncedAt_) * tone_.pitch;
}

void AudioSource::Sync() {
  if (!IsPlaying()) return Stop();
  // Must come before syncedAt_ and tone_ change, since Reached reads both.
  position_ = Reached();
  syncedAt_ = Time::RealElapsed();
  // NaN fails the comparison and so becomes the lowest pitch.
  const float usablePitch = pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch;
  const AudioOutput::Tone before = std::exchange(tone_, {Clamp01(level), usablePitch});

  AudioOutput* output = AudioOutput::Current();
  if (!output || paused_ || tone_.level == 0) {
    Silence();
  } else if (!voice_) {
    voice_ = ++voiceCount;
    output->Start(*voice_, clip_, Position(), tone_);
  } else if (tone_ != before) {
    output->Adjust(*voice_, tone_);
  }
}

void AudioSource::Silence() {
  if (voice_ && AudioOutput::Current()) AudioOutput::Current()->Stop(*voice_);
  voice_.reset();
}

}  // namespace engine
