/*
 * Maps game events to sound aliases and hands them to the SoundSystem through Play and
 * PlayExperienceTick. Written words and dropped power-ups are judged from the event alone. The
 * other handlers need memory: the word preview is compared with its last two values, a board
 * entrance with the flips already scheduled, and the experience bar with its amount at the last
 * tick. The listeners last from OnEnabled to OnDisabled, so the two lists must match.
 */
#include "screens/SoundCues/SoundPlayer.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Utf8.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "progression/Experience/GEvent_Exp_UI_Update.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

/// A finger that wobbles at the start of a drag changes the preview more often than this.
constexpr auto kWobble = TimeSpan(std::chrono::milliseconds(350));
/// Flips closer than this to one already scheduled would sound as one.
constexpr float kFlipBand = 0.09f;

}  // namespace

void SoundPlayer::ListFields(engine::FieldList& list) { list("ExperiencePitch", ExperiencePitch); }

void SoundPlayer::OnEnabled() {
  // The mark is static, so enabling one player resets it for every other.
  last_barAmount = 0;
  GEvent_Data_WordWritten::RegisterListener(this, &SoundPlayer::OnWordWritten);
  GEvent_Game_PreviewWordChanged_WithCorrect::RegisterListener(this,
                                                               &SoundPlayer::OnPreviewChanged);
  GEvent_UI_StartAnimation::RegisterListener(this, &SoundPlayer::OnStartAnimation);
  GEvent_UI_CrossDropped::RegisterListener(this, &SoundPlayer::OnCrossDropped);
  GEvent_UI_BombDropped::RegisterListener(this, &SoundPlayer::OnBombDropped);
  GEvent_Exp_UI_Update::RegisterListener(this, &SoundPlayer::OnExperience);
}

void SoundPlayer::OnDisabled() {
  GEvent_Data_WordWritten::UnregisterListener(this, &SoundPlayer::OnWordWritten);
  GEvent_Game_PreviewWordChanged_WithCorrect::UnregisterListener(this,
                                                                 &SoundPlayer::OnPreviewChanged);
  GEvent_UI_StartAnimation::UnregisterListener(this, &SoundPlayer::OnStartAnimation);
  GEvent_UI_CrossDropped::UnregisterListener(this, &SoundPlayer::OnCrossDropped);
  GEvent_UI_BombDropped::UnregisterListener(this, &SoundPlayer::OnBombDropped);
  GEvent_Exp_UI_Update::UnregisterListener(this, &SoundPlayer::OnExperience);
}

// Without a sound system the cue is dropped silently.
void SoundPlayer::Play(const std::string& alias) {
  if (auto* sound = SoundSystem::i()) sound->PlayClipAlias(alias);
}

void SoundPlayer::PlayExperienceTick(float volume, float pitch) {
  if (auto* sound = SoundSystem::i()) sound->PlayClipAlias("exp", volume, pitch);
}

void SoundPlayer::OnWordWritten(const GEvent_Data_WordWritten& event) {
  if (!event.isCorrect) {
    Play("word_wrong");
  } else {
    Play(event.isHidden ? "word_hidden" : "word_correct");
  }
}

// Without this, the first cell of the next word would be compared with the end of the last one.
void SoundPlayer::ForgetPreview() {
  lastValue.clear();
  lastTwoValues.clear();
  LastWordInitPos.reset();
  LastWordFinalPos.reset();
  lastWordChanged.reset();
}

void SoundPlayer::OnPreviewChanged(const GEvent_Game_PreviewWordChanged_WithCorrect& event) {
  if (event.State == MarkingWordState::End) {
    ForgetPreview();
    return;
  }
  const Word& preview = event.PreviewWord;
  const bool unchanged = LastWordInitPos && LastWordFinalPos &&
                         preview.posInitial == *LastWordInitPos &&
                         preview.posFinal == *LastWordFinalPos && preview.value == lastValue;
  // An empty preview returns before anything is stored, so the values remembered from before it
  // stay until the marking ends.
  if (unchanged || preview.value.empty()) return;

  const std::size_t length = engine::utf8::Length(preview.value);
  const std::size_t previous = engine::utf8::Length(lastValue);
  const std::size_t beforeThat = engine::utf8::Length(lastTwoValues);
  const DateTime now = DateTime::Now();
  bool sound = true;
  // With no earlier change the previous length is 0, so the first preview is sounded.
  if (!lastWordChanged || now - *lastWordChanged <= kWobble) {
    // Back and forth over the first cells repeats the two-letter sound; play it once.
    const bool wobble = length == 2 && previous == 2 && (beforeThat == 1 || beforeThat == 3);
    // Lengths 1, 2, 2 in quick succession silence the last one, as do 3, 2, 2. If the last change
    // came more than 350 ms after the one before, it sounds again.
    sound = !wobble;
  }
  if (sound) Play("selection_" + std::to_string(length));

  // A silenced change is recorded too, so it restarts the 350 ms window and shifts the history
  // like a sounded one.
  lastWordChanged = now;
  lastTwoValues = std::exchange(lastValue, preview.value);
  LastWordInitPos = preview.posInitial;
  LastWordFinalPos = preview.posFinal;
}

void SoundPlayer::OnStartAnimation(const GEvent_UI_StartAnimation& event) {
  waitTimes.clear();
  if (event.AnimOrder == LetterStartAnimationOrder::Random) {
    // A random entrance gets ten evenly spaced flips, from 0 to 0.9 seconds, whatever the size of
    // the board.
    for (int i = 0; i < 10; ++i) {
      waitTimes.push_back(0.1f * static_cast<float>(i));
      Start(FlipAfter(waitTimes.back()));
    }
    return;
  }
  const int size = event.PuzzleSize;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float t = Letter::EntryDelay(event.AnimOrder, size, x, y);
      bool taken = false;
      // Only scheduled flips are compared, not skipped ones. Delays of 0, 0.05 and 0.1 give flips
      // at 0 and 0.1: the second is too close to the first, and the third is measured from 0.
      for (const float d : waitTimes) taken = taken || std::abs(d - t) <= kFlipBand;
      if (taken) continue;
      waitTimes.push_back(t);
      Start(FlipAfter(t));
    }
  }
}

engine::Task SoundPlayer::FlipAfter(float seconds) {
  if (seconds > 0) co_await engine::Seconds(seconds);
  Play("cardflip");
}

void SoundPlayer::OnCrossDropped(const GEvent_UI_CrossDropped& event) {
  if (event.Valid) Play("hint_cross");
}

void SoundPlayer::OnBombDropped(const GEvent_UI_BombDropped& event) {
  if (event.Valid) Play("hint_bomb");
}

void SoundPlayer::OnExperience(const GEvent_Exp_UI_Update& event) {
  if (event.isDot) {
    Play("expDot");
    return;
  }
  if (event.type != ExperienceType::Rank) return;
  // A new level starts its bar from empty, so the old mark would hold back the ticks until the bar
  // had passed it.
  if (event.level != last_incLevel) last_barAmount = 0;
  last_incLevel = event.level;
  // With the mark at 10, an amount of 11.5 is silent and 12 ticks and becomes the new mark. From a
  // fill of 0.95 on there are no more ticks.
  if (event.barAmount - last_barAmount >= snd_threshold && event.perc < 0.95f) {
    last_barAmount = event.barAmount;
    // A curve value of 0 gives pitch 1.25, and 1 gives 1.75.
    PlayExperienceTick(0.1f, 1.25f + 0.5f * ExperiencePitch.At(event.perc));
  }
}

}  // namespace game
