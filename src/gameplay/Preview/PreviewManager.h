#pragma once

#include <functional>
#include <map>

#include "core/SerializableDictionary.h"
#include "engine/animation/Curve.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Particles.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "gameplay/GameplayEvents.h"

namespace game {

/// Shows the word being selected above the board while the finger moves, and the verdict when
/// it is lifted: a check mark, a burst and a larger font for a word still to be found, and a short
/// swell and fade for success or failure.
class PreviewManager : public engine::Component {
 public:
  using PreviewManager_ParticleSystem_CircleSize_Dictionary =
      SerializableDictionary<int, engine::Vec2>;

  engine::Handle<engine::Object> ActivePreviewGO;
  engine::Handle<engine::Object> InactivePreviewGO;
  /// Faded in while a selection is drawn.
  engine::Handle<engine::CanvasGroup> HintsPanelCG;
  engine::Handle<engine::Image> BackImage;
  engine::Handle<engine::Text> myText;
  engine::Handle<engine::Object> PreviewRT;
  engine::Handle<engine::CanvasGroup> PreviewCG;
  float CorrectFontSizeFactor = 1.3f;
  engine::Handle<engine::Object> CorrectImg;
  engine::Handle<engine::Particles> CorrectParticles;
  /// Over the verdict's time from 0 to 1: the scale offset, and the alpha.
  engine::Curve ScaleCurve_Correct = engine::Curve::Constant(1);
  engine::Curve ScaleCurve_Wrong = engine::Curve::Constant(1);
  engine::Curve AlphaCurve = engine::Curve::Constant(1);
  /// The burst's size by the word's length in letters; 15 stands for any other.
  PreviewManager_ParticleSystem_CircleSize_Dictionary CircleSize_Vectors;
  int original_Font_Size = 36;

  void setActiveGO(bool active);
  void SetScale(float scale);
  void ActivateCorrect(bool active, int size);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnPreviewChanged(const GEvent_Game_PreviewWordChanged_WithCorrect& event);
  engine::Task _SetActive(float targetAlpha);
  engine::Task _LittleScaleAndFadeOutAnim(bool fail);
  void FadePanelTo(float alpha);

  engine::TaskHandle ActCor;
  engine::TaskHandle littleScaleCor;
  bool registered_ = false;
};

}  // namespace game
