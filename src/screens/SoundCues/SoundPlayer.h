#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Time/DateTime.h"
#include "engine/animation/Curve.h"
#include "engine/objects/Component.h"
#include "gameplay/MarkingWordState.h"
#include "puzzle/IntVector.h"

namespace game {

struct GEvent_Data_WordWritten;
struct GEvent_Game_PreviewWordChanged_WithCorrect;
struct GEvent_UI_StartAnimation;
struct GEvent_UI_BombDropped;
struct GEvent_UI_CrossDropped;
struct GEvent_Exp_UI_Update;

/// Turns the game's events into sounds, so that the board, the word check, the power-ups and the
/// experience bars stay silent themselves. It listens while it is enabled.
class SoundPlayer : public engine::Component {
 public:
  /// The bar's width at the last experience tick; shared, and reset when a bar starts to move.
  static inline float last_barAmount = 0;
  int last_incLevel = 0;
  /// How much a bar grows between two ticks.
  static constexpr float snd_threshold = 2;
  /// From the bar's fill to the tick's rise in pitch.
  engine::Curve ExperiencePitch;

  std::string lastTwoValues;
  std::string lastValue;
  std::optional<IntVector> LastWordInitPos;
  std::optional<IntVector> LastWordFinalPos;
  std::optional<DateTime> lastWordChanged;
  /// The delays of the flips of the current board entrance.
  std::vector<float> waitTimes;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Every cue goes through these two.
  virtual void Play(const std::string& alias);
  virtual void PlayExperienceTick(float volume, float pitch);

 private:
  void OnWordWritten(const GEvent_Data_WordWritten& event);
  void OnPreviewChanged(const GEvent_Game_PreviewWordChanged_WithCorrect& event);
  void OnStartAnimation(const GEvent_UI_StartAnimation& event);
  void OnCrossDropped(const GEvent_UI_CrossDropped& event);
  void OnBombDropped(const GEvent_UI_BombDropped& event);
  void OnExperience(const GEvent_Exp_UI_Update& event);

  void ForgetPreview();
  engine::Task FlipAfter(float seconds);
};

}  // namespace game
