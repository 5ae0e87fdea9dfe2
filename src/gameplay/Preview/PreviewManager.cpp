/*
 * Turns each preview event into the look of the word panel: text, colours, font size and the check
 * mark. A Start event shows the panel and fades the hints panel in; an End event runs a short
 * scale and fade animation, which fades the hints panel out halfway and then swaps the active
 * object for the inactive one. Two task handles, one for the panel's fade and one for the verdict,
 * let a new selection cancel what the last one left running.
 */
#include "gameplay/Preview/PreviewManager.h"

#include <cmath>

#include "engine/base/Maths.h"
#include "engine/base/Utf8.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/Letters/Letter.h"
#include "puzzle/Board/BoardColors.h"

namespace game {
namespace {

constexpr float kVerdictSeconds = 0.3f;
/// Alpha units a second.
constexpr float kPanelFadeSpeed = 4;
// At 4 units a second, the fade from 0 to this alpha takes 0.2 seconds.
constexpr float kPanelShownAlpha = 0.8f;
constexpr int kAnyLength = 15;

}  // namespace

void PreviewManager::ListFields(engine::FieldList& list) {
  list("ActivePreviewGO", ActivePreviewGO);
  list("InactivePreviewGO", InactivePreviewGO);
  list("HintsPanelCG", HintsPanelCG);
  list("BackImage", BackImage);
  list("myText", myText);
  list("PreviewRT", PreviewRT);
  list("PreviewCG", PreviewCG);
  list("CorrectFontSizeFactor", CorrectFontSizeFactor);
  list("CorrectImg", CorrectImg);
  list("CorrectParticles", CorrectParticles);
  list("ScaleCurve_Correct", ScaleCurve_Correct);
  list("ScaleCurve_Wrong", ScaleCurve_Wrong);
  list("AlphaCurve", AlphaCurve);
  list("CircleSize_Vectors", CircleSize_Vectors);
}

void PreviewManager::OnEnabled() {
  // The size as laid out is the base from which ActivateCorrect enlarges and to which it returns.
  if (myText) original_Font_Size = engine::RoundToInt(myText->fontSize);
  // The flag keeps registering and unregistering in pairs, so a repeated call cannot add the
  // listener twice.
  if (!std::exchange(registered_, true)) {
    GEvent_Game_PreviewWordChanged_WithCorrect::RegisterListener(this,
                                                                 &PreviewManager::OnPreviewChanged);
  }
  setActiveGO(false);
}

void PreviewManager::OnDisabled() {
  if (!std::exchange(registered_, false)) return;
  GEvent_Game_PreviewWordChanged_WithCorrect::UnregisterListener(this,
                                                                 &PreviewManager::OnPreviewChanged);
}

void PreviewManager::setActiveGO(bool active) {
  if (ActivePreviewGO) ActivePreviewGO->SetActive(active);
  if (InactivePreviewGO) InactivePreviewGO->SetActive(!active);
}

// The curves give the scale without its fixed 0.3: a curve value of 1 gives 1.3, the same scale
// that a new selection starts with.
void PreviewManager::SetScale(float scale) {
  if (PreviewRT) PreviewRT->transform.scale = {scale + 0.3f, scale + 0.3f};
}

void PreviewManager::ActivateCorrect(bool active, int size) {
  if (active && CorrectParticles) {
    const engine::Vec2* v = CircleSize_Vectors.TryGetValue(size);
    if (!v) v = CircleSize_Vectors.TryGetValue(kAnyLength);
    // The burst comes from a ring as wide as the word.
    if (v) CorrectParticles->shapeScale = *v;
  }
  if (CorrectImg) CorrectImg->SetActive(active);
  if (CorrectParticles) CorrectParticles->Owner().SetActive(active);
  if (BackImage) BackImage->SetEnabled(!active);
  // Computed from the stored size rather than the current one, so repeated events do not make the
  // text grow. With the defaults, 36 * 1.3 = 46.8 is rounded to 47.
  if (myText) {
    myText->fontSize = active ? static_cast<float>(engine::RoundToInt(
                                    CorrectFontSizeFactor * static_cast<float>(original_Font_Size)))
                              : static_cast<float>(original_Font_Size);
  }
}

// The running fade is stopped first; two fades with different targets would pull the same alpha
// back and forth.
void PreviewManager::FadePanelTo(float alpha) {
  ActCor.Stop();
  ActCor = Start(_SetActive(alpha));
}

void PreviewManager::OnPreviewChanged(const GEvent_Game_PreviewWordChanged_WithCorrect& event) {
  const bool end = event.State == MarkingWordState::End;
  if (event.State == MarkingWordState::Start) {
    setActiveGO(true);
    if (PreviewRT) PreviewRT->transform.scale = {1.3f, 1.3f};
    if (PreviewCG) PreviewCG->alpha = 1;
    FadePanelTo(kPanelShownAlpha);
  }
  const std::string& value = event.PreviewWord.value;
  // The length is counted in characters and not in bytes, because an accented letter takes more
  // than one byte in UTF-8 and would select the wrong burst size.
  ActivateCorrect(event.isCorrect, static_cast<int>(engine::utf8::Length(value)));

  engine::Color back{0.5f, 0.5f, 0.5f, 1};
  engine::Color ink = engine::Color::Black();
  std::string shown;
  if (event.isCorrect) {
    shown = value;
    if (event.isHidden) {
      back = BoardColor(end ? "LineColor_Hidden" : "PreviewColor_PreviewPanel");
      ink = BoardColor(end ? "FoundColor_Letters" : "NormalColor_Letters");
    } else {
      ink = BoardColor("FoundColor_Letters");
      // A colour name that is not known leaves the grey set above.
      if (const engine::Color* colour = LineColorNamed(event.PreviewWord.colorUsed)) {
        back = *colour;
      }
    }
  } else {
    shown = Letter::RemoveWeirdChars(value);
    // While it is drawn, white on the ink pill, which has the board letters' colour.
    ink = end ? BoardColor("NormalColor_Letters") : engine::Color::White();
    back = BoardColor(end ? "LineColor_FailAnim" : "PreviewColor_PreviewPanel");
  }
  if (BackImage) BackImage->color = back;
  if (myText) {
    myText->text = shown;
    myText->color = ink;
  }

  // A verdict still running from the previous word would hide the panel at its end, so any event
  // stops it, even one that starts no new verdict.
  littleScaleCor.Stop();
  if (end) littleScaleCor = Start(_LittleScaleAndFadeOutAnim(!event.isCorrect));
}

engine::Task PreviewManager::_SetActive(float targetAlpha) {
  engine::CanvasGroup* group = HintsPanelCG.Get();
  if (!group) co_return;
  group->Owner().SetActive(true);
  for (;;) {
    const float step = kPanelFadeSpeed * engine::Time::Delta();
    // Snapping once the rest fits into one step keeps the alpha from swinging around the target.
    if (std::abs(targetAlpha - group->alpha) <= step) {
      group->alpha = targetAlpha;
      if (engine::Approximately(targetAlpha, 0)) group->Owner().SetActive(false);
      co_return;
    }
    group->alpha += (targetAlpha > group->alpha ? 1.0f : -1.0f) * step;
    co_await engine::NextFrame();
    // The group may have been destroyed during the wait, so the handle is read again before the
    // next step.
    group = HintsPanelCG.Get();
    if (!group) co_return;
  }
}

// The body runs at least once, even if a single long frame exceeds the whole duration, so the
// panel's fade is started in that case too.
engine::Task PreviewManager::_LittleScaleAndFadeOutAnim(bool fail) {
  float elapsed = 0;
  bool midFired = false;
  do {
    elapsed += engine::Time::Delta();
    const float t = elapsed / kVerdictSeconds;
    SetScale((fail ? ScaleCurve_Wrong : ScaleCurve_Correct).At(t));
    if (PreviewCG) PreviewCG->alpha = AlphaCurve.At(t);
    // Reached after 0.15 seconds. From 0.8 the panel then needs 0.2 seconds, so its fade ends
    // shortly after the verdict itself.
    if (t >= 0.5f && !midFired) {
      midFired = true;
      FadePanelTo(0);
    }
    co_await engine::NextFrame();
  } while (elapsed < kVerdictSeconds);
  // Scale and alpha are put back while the preview is hidden, so nothing of the animation shows at
  // the next selection.
  setActiveGO(false);
  SetScale(1);
  if (PreviewCG) PreviewCG->alpha = 1;
}

}  // namespace game
