/*
 * Runs one audio channel. PlayClip starts, queues or drops a request; a started one gets a
 * WaitForEnd task, which fades it out if asked, fires its callback and calls CheckQueue for what
 * comes next. A single fade at a time moves the level, and currentFade and currentWait are stopped
 * before a new clip starts. MusicSource uses the same path but repeats a looping piece instead of
 * turning to the queue.
 */
#include "screens/SoundFrameWork/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "engine/base/Maths.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Waits.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

/// Real seconds that `length` seconds of a clip take at this pitch, which the output bounds as
/// here.
float AtPitch(float length, float pitch) {
  using engine::AudioSource;
  // The same bounds as the output's, so that the computed time matches what is heard.
  const float usable = pitch > AudioSource::kLowestPitch
                           ? std::min(pitch, AudioSource::kHighestPitch)
                           : AudioSource::kLowestPitch;
  return length / usable;
}

}  // namespace

void SoundSource::Initialize(engine::AudioSource& output, float initialMasterVolume,
                             ChangeVolumeHandler& masterVolumeChanged,
                             GetDefaultQueueBehaviourDelegate getDefaultQueueBehaviour) {
  masterVolumeChanged.Add(this, &SoundSource::VolumeChange);
  output_ = output;
  Queue.clear();
  GetDefaultQueueBehaviour = std::move(getDefaultQueueBehaviour);
  myMasterVolume = initialMasterVolume;
}

bool SoundSource::InUse() const { return output_ && output_->IsPlaying(); }

float SoundSource::AudioVolume() const {
  if (!output_) return 0;
  const float level = output_->level;
  // Zero over zero would be NaN, which the infinity test below does not catch.
  if (level == 0 && myMasterVolume == 0) return 0;
  // Takes the master volume out again: a level of 0.4 under a master of 0.5 reads as 0.8.
  const float own = level / myMasterVolume;
  return std::isinf(own) ? 0 : engine::Clamp01(own);
}

void SoundSource::AudioVolume(float value) {
  if (output_) output_->level = engine::Clamp01(myMasterVolume * value);
}

void SoundSource::PlayClip(std::shared_ptr<SoundConfig> request) {
  if (!request || !output_ || !request->Clip) return;
  const float volume = request->Volume;
  if (request->Queue == QueueBehaviour::Use_Default) {
    // The resolved behaviour is written into the request, so a repeat of it keeps this answer.
    request->Queue = GetDefaultQueueBehaviour
                         ? static_cast<QueueBehaviour>(GetDefaultQueueBehaviour())
                         : QueueBehaviour::NoQueue;
  }
  // The behaviour matters only on a busy channel. One that cuts in leaves the queue as it is, so
  // the waiting requests follow after the new clip.
  if (InUse()) {
    if (request->Queue == QueueBehaviour::Discard)
      return Note("is Full, Discarding Clip", *request);
    if (request->Queue == QueueBehaviour::Queue) {
      Note("is Full, Queuing Clip", *request);
      Queue.push_back(std::move(request));
      return;
    }
  }
  Note("is Ready, Playing Clip", *request);
  // The old wait must end first, or it would go on to fire the callback of the clip cut off here
  // and advance the queue.
  currentWait.Stop();
  output_->Stop();
  currentFade.Stop();
  if (request->FadeInTime > 0) {
    // A fade-in longer than the clip is cut to the clip's length.
    request->FadeInTime = std::min(request->FadeInTime, request->Clip->Length());
    StartFade(request->FadeInTime, volume, true, {});
  } else {
    AudioVolume(volume);
  }
  output_->pitch = request->Pitch;
  output_->Play(request->Clip);
  LastClipPlayed = request;
  currentWait = Start(WaitForEnd(std::move(request)));
}

void SoundSource::StopPlaying() {
  if (output_) output_->Stop();
  StopAllTasks();
  Queue.clear();
}

void SoundSource::StopPlaying(float FadeOut, std::function<void()> OnFinish) {
  if (!InUse()) {
    if (OnFinish) OnFinish();
    return;
  }
  currentFade.Stop();
  // The fade cannot outlast the clip: 5 seconds asked with 2 left become 2.
  StartFade(std::clamp(FadeOut, 0.0f, ClipRemaining()), 0, false,
            [this, OnFinish = std::move(OnFinish)] {
              // What the callbacks do may replace the request.
              const std::shared_ptr<SoundConfig> stopped = LastClipPlayed;
              StopPlaying();
              if (OnFinish) OnFinish();
              if (stopped) stopped->FireOnClipFinish();
            });
}

void SoundSource::Next() {
  if (Queue.empty()) return;
  // The channel has to be idle before CheckQueue, or a request that asks to queue would go back to
  // the end of the line.
  if (InUse()) output_->Stop();
  StopAllTasks();
  CheckQueue(false);
}

float SoundSource::ClipRemaining() const {
  if (!InUse()) return 0;
  return AtPitch(output_->CurrentClip()->Length() - output_->Position(), output_->pitch);
}

float SoundSource::TimeRemaining() const {
  if (!InUse()) return 0;
  float remaining = ClipRemaining();
  // Queued clips count in full at their own pitch; with 2 seconds left, a waiting 3-second clip at
  // pitch 1 gives 5.
  for (const auto& waiting : Queue) remaining += AtPitch(waiting->Clip->Length(), waiting->Pitch);
  return remaining;
}

void SoundSource::FadeTo(float time, float volume, std::function<void()> OnFadeFinish) {
  currentFade.Stop();
  // An equal volume counts as a rise, so it too starts again from silence.
  const bool in = !(volume < AudioVolume());
  StartFade(time, in ? volume : 0, in, std::move(OnFadeFinish));
}

void SoundSource::CheckQueue(bool loop) {
  if (!loop) {
    if (Queue.empty()) return;
    std::shared_ptr<SoundConfig> next = std::move(Queue.front());
    Queue.pop_front();
    return PlayClip(std::move(next));
  }
  if (!LastClipPlayed) {
    if (Queue.empty()) return;
    LastClipPlayed = std::move(Queue.front());
    Queue.pop_front();
  }
  PrepareRepeat(*LastClipPlayed);
  PlayClip(LastClipPlayed);
}

void SoundSource::VolumeChange(float MasterVolume) {
  myMasterVolume = MasterVolume;
  // A running fade picks up the new master at its next step. Otherwise the level is rebuilt from
  // the request's volume, because a master of 0 wipes it from the output: volume 0.8 comes back as
  // 0.4 when the master goes from 0 to 0.5.
  if (!currentFade.Running() && LastClipPlayed && output_) {
    output_->level = engine::Clamp01(LastClipPlayed->Volume * MasterVolume);
  }
}

void SoundSource::StartFade(float time, float target, bool in, std::function<void()> onFinish) {
  // The fade's first step may already finish it and clear the handle, so the handle is taken
  // before that step runs.
  currentFade = {};
  engine::TaskHandle started = Start(Fade(time, target, in, std::move(onFinish)));
  if (started.Running()) currentFade = std::move(started);
}

engine::Task SoundSource::Fade(float time, float target, bool in, std::function<void()> onFinish) {
  float timer = 0;
  bool finished = false;
  if (in) {
    AudioVolume(0);
    // A rise to nothing ends at once, without waiting a frame, and still calls onFinish.
    if (!(target > 0)) {
      AudioVolume(target);
      finished = true;
    }
  } else {
    // A fade-out ignores the target passed in and starts from the present level.
    target = AudioVolume();
    if (target == 0) {
      AudioVolume(0);
      finished = true;
    }
  }
  while (!finished) {
    co_await engine::NextFrame();
    timer += engine::Time::Delta();
    // A fade of no length is over in its first step.
    const float k = time > 0 ? timer / time : 1;
    const float level = in ? target * k : target * (1 - k);
    const float step = level - AudioVolume();
    AudioVolume(level);
    // Ends as soon as one more step of this size would reach the goal. A one-second rise to 1 in
    // frames of 0.25 reaches 0.75 on the third frame and is set to 1 there.
    if (in ? AudioVolume() + step < target : AudioVolume() + step > 0) continue;
    AudioVolume(in ? target : 0);
    finished = true;
  }
  // Cleared before the callback, which may start another fade and store its handle here.
  currentFade = {};
  if (onFinish) onFinish();
}

// The timed wait uses the clip's plain length. A clip slowed by a low pitch lasts longer, and the
// loop before the callback waits out the rest.
engine::Task SoundSource::WaitForEnd(std::shared_ptr<SoundConfig> request) {
  const float length = request->Clip->Length();
  if (request->FadeOutTime > 0) {
    // Leaves room for the fade-in: a 10-second clip with 3 in and 8 out gets 7 out, starting at
    // second 3.
    request->FadeOutTime =
        std::clamp(request->FadeOutTime, 0.0f, std::max(0.0f, length - request->FadeInTime));
    co_await engine::Seconds(length - request->FadeOutTime);
    currentFade.Stop();
    StartFade(request->FadeOutTime, 0, false, {});
    while (currentFade.Running()) co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(length);
  }
  while (output_ && output_->IsPlaying()) co_await engine::NextFrame();
  Note("Finished Playing", *request);
  request->FireOnClipFinish();
  CheckQueue(false);
}

void SoundSource::Note(const char* what, const SoundConfig& request) const {
  if (!SoundSystem::debug) return;
  Trace::Log("Channel @ " + Owner().name + " " + what + ": " + request.Clip->Name());
}

void MusicSource::PlayClip(std::shared_ptr<SoundConfig> request) {
  if (!request) return;
  auto music = std::dynamic_pointer_cast<MusicConfig>(request);
  // A plain request is copied, so what the channel resolves is written to the copy and not to the
  // caller's object.
  if (!music) music = std::make_shared<MusicConfig>(*request);
  // A looping piece never gives way to the queue, so a request told to wait would not get its
  // turn; even Discard is overridden.
  if (InUse() && (!LastClipPlayed || LastLoops())) music->Queue = QueueBehaviour::NoQueue;
  SoundSource::PlayClip(std::move(music));
}

// Only appends; an idle channel does not start playing because of it.
void MusicSource::AddMusicToQueue(std::shared_ptr<MusicConfig> request) {
  if (request) Queue.push_back(std::move(request));
}

// The argument is ignored: whether to repeat depends on the last piece alone.
void MusicSource::CheckQueue(bool /*loop*/) { SoundSource::CheckQueue(LastLoops()); }

void MusicSource::PrepareRepeat(SoundConfig& request) {
  // A lone fade would leave a dip at each joint, so it is dropped for the repeats; a pair of fades
  // is kept. The request itself changes, so a piece with only a fade-in has it on the first round
  // alone.
  if (request.FadeInTime > 0 && request.FadeOutTime == 0) request.FadeInTime = 0;
  if (request.FadeOutTime > 0 && request.FadeInTime == 0) request.FadeOutTime = 0;
}

bool MusicSource::LastLoops() const {
  const auto* music = dynamic_cast<const MusicConfig*>(LastClipPlayed.get());
  return music && music->Loop;
}

}  // namespace game
