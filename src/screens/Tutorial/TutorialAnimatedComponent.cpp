/*
 * Runs a component's entry and exit as an alpha half and a scale half that meet in the base
 * class's count of halves. Enter notes the look it is heading for, Exit takes the current look
 * down to nothing, and TutorialFinishedAfterAnimations puts the noted look back, so that the next
 * start reads the real look and not zero. The pulsing kind adds a loop on the same rectangle
 * between entry and exit.
 */
#include "screens/Tutorial/TutorialAnimatedComponent.h"

#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "screens/Tutorial/TutorialGiggle.h"

namespace game {

float TutorialAnimatedComponent::CurrentAlpha() const {
  const auto group = FadedGroup();
  return group ? group->alpha : 0;
}

engine::Vec2 TutorialAnimatedComponent::CurrentScale() const {
  const auto rect = ScaledRect();
  return rect ? rect->transform.scale : engine::Vec2();
}

// ExpectHalves comes first because a half that is switched off calls HalfDone within this call;
// with both off, `whenIn` runs before Enter returns.
void TutorialAnimatedComponent::Enter(float alpha, engine::Vec2 scale,
                                      std::function<void()> whenIn) {
  ExpectHalves(std::move(whenIn));
  Initial_Alpha = alpha;
  if (AnimateAlpha_Start()) {
    Start(LerpAlphaColor(FadedGroup(), 0, alpha, HalfDoneCallback()));
  } else {
    HalfDone();
  }
  Initial_Scale = scale;
  if (AnimateScale_Start()) {
    Start(LerpScale(ScaledRect(), {}, scale, HalfDoneCallback()));
  } else {
    HalfDone();
  }
}

void TutorialAnimatedComponent::Exit(std::function<void()> whenOut) {
  ExpectHalves(std::move(whenOut));
  // Tweens read AnimationDelay() as they begin, so an entry delay still stored here would hold up
  // the exit too.
  _animDelay = 0;
  const bool canAnimate = Owner().IsActiveInHierarchy();
  if (AnimateAlpha_End() && canAnimate) {
    Start(LerpAlphaColor(FadedGroup(), CurrentAlpha(), 0, HalfDoneCallback()));
  } else {
    HalfDone();
  }
  if (AnimateScale_End() && canAnimate) {
    Start(LerpScale(ScaledRect(), CurrentScale(), {}, HalfDoneCallback()));
  } else {
    HalfDone();
  }
}

void TutorialAnimatedComponent::TutorialFinishedAfterAnimations() {
  if (const auto group = FadedGroup()) group->alpha = Initial_Alpha;
  if (const auto rect = ScaledRect()) rect->transform.scale = Initial_Scale;
}

void TutorialAnimatedComponent::ListFields(engine::FieldList& list) {
  TutorialComponent::ListFields(list);
  list("AnimationTime", AnimationTime);
  list("Animation_Delay", Animation_Delay);
  list("AnimateAlpha", AnimateAlpha);
  list("AnimateScale", AnimateScale);
}

// Exit leaves the delay at 0, so each entry sets it again. The pulse waits for both halves, since
// it and the entry both change the scale.
void TutorialPulsingComponent::EnterAndPulse(Report report) {
  _animDelay = Animation_Delay;
  Enter(CurrentAlpha(), CurrentScale(), [this, report] {
    ReportEntry(report);
    if (UseGiggle()) StartGiggle();
  });
}

void TutorialPulsingComponent::ExitAndReport(Report report) {
  Exit([this, report] { ReportExit(report); });
  if (UseGiggle()) StopGiggle();
}

void TutorialPulsingComponent::StartGiggle() {
  // A second pulse would compete with the first for the same scale.
  if (!giggle_.Running()) giggle_ = Start(Giggle(ScaledRect(), GiggleDelta, GiggleTime));
}

void TutorialPulsingComponent::StopGiggle() {
  giggle_.Stop();
  giggle_ = {};
}

void TutorialPulsingComponent::ListFields(engine::FieldList& list) {
  TutorialAnimatedComponent::ListFields(list);
  list("_UseGiggle", _UseGiggle);
  list("GiggleDelta", GiggleDelta);
  list("GiggleTime", GiggleTime);
}

}  // namespace game
