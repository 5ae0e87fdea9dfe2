/*
 * Brings an arrow in, moves it repeatedly from one position towards another, and takes it out.
 * StartComponent hands over to the ComeIn task, which hides the arrow for a frame, places it and
 * calls Enter; the pointing loop starts with the entry or after it, and runs until it is stopped.
 * Pointing moves the arrow and, when it goes back and forth, changes its alpha, so the alpha is
 * noted first and put back on stopping.
 */
#include "screens/Tutorial/TutorialComponent_Arrow.h"

#include <algorithm>

#include "core/Extensions/Rectangles.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {

void TutorialComponent_Arrow::StartComponent(Tutorial&, Report report) {
  Start(ComeIn(std::move(report)));
}

engine::Task TutorialComponent_Arrow::ComeIn(Report report) {
  // Read before the arrow is hidden below; read later, they would be zero and the entry would have
  // nothing to come to.
  const float A0 = CurrentAlpha();
  const engine::Vec2 S0 = CurrentScale();
  if (AnimateAlpha_Start()) SetAlpha(0);
  if (AnimateScale_Start() && Arrow_RT) Arrow_RT->transform.scale = {};
  // During this frame no tween has marked a target yet, so the base class's lists would show
  // nothing going on.
  waitingToComeIn_ = true;
  co_await engine::NextFrame();
  waitingToComeIn_ = false;

  if (UsePointing() && InitialPos.ImSet()) MoveTo(GiveMeCorrectPosition(InitialPos));
  _animDelay = Animation_Delay;
  // Centred before the scale starts to change, and restored once both halves are done.
  if (CenterPivotWhileEnterAnimation) CentrePivot();
  Enter(A0, S0, [this, report] {
    if (CenterPivotWhileEnterAnimation) RestorePivot();
    ReportEntry(report);
    if (UsePointing() && AnimateAfterEnterAnimation) StartPointing();
  });
  if (UsePointing() && !AnimateAfterEnterAnimation) StartPointing();
}

void TutorialComponent_Arrow::EndComponent(Report report) {
  if (CenterPivotWhileEnterAnimation) CentrePivot();
  Exit([this, report] {
    ReportExit(report);
    if (CenterPivotWhileEnterAnimation) RestorePivot();
  });
  if (UsePointing()) StopPointing();
}

void TutorialComponent_Arrow::OnDisabled() {
  TutorialAnimatedComponent::OnDisabled();
  // A task cut off during its one-frame wait does not reach the line that clears this.
  waitingToComeIn_ = false;
}

void TutorialComponent_Arrow::StartPointing() {
  // Starting again while pointing could store PingPong_BackAlpha as oldAlpha and lose the real
  // one.
  if (pointing_.Running()) return;
  oldAlpha = CurrentAlpha();
  pointing_ = Start(Point(oldAlpha));
}

void TutorialComponent_Arrow::StopPointing() {
  if (!pointing_.Running()) return;
  pointing_.Stop();
  SetAlpha(oldAlpha);
  pointing_ = {};
}

// Both ends are read once, so elements that move later are not followed. With ends at x = 0 and x
// = 100, a curve value of 0.25 puts the arrow at 25 going forward and at 75 going back.
engine::Task TutorialComponent_Arrow::Point(float startAlpha) {
  const engine::Vec2 P0 = GiveMeCorrectPosition(InitialPos);
  const engine::Vec2 P1 = GiveMeCorrectPosition(FinalPos);
  float t = 0;
  bool forward = true;
  MoveTo(P0);
  while (true) {
    engine::Vec2 position;
    if (forward) {
      t += engine::Time::Delta() / PointingTime;
      // A curve may overshoot, say to 1.2; clamping keeps the arrow between the two ends.
      const float e = std::clamp(InitialPos.Curve.At(t), 0.f, 1.f);
      position = P0 + (P1 - P0) * e;
    } else {
      t += engine::Time::Delta() / PingPong_BackTime;
      const float e = std::clamp(FinalPos.Curve.At(t), 0.f, 1.f);
      position = P1 + (P0 - P1) * e;
    }
    MoveTo(position);
    if (t >= 1) {
      // The excess is dropped: a leg that ends at t = 1.05 is followed by one that starts from 0.
      t = 0;
      if (PingPong) {
        forward = !forward;
        SetAlpha(forward ? startAlpha : PingPong_BackAlpha);
      } else {
        // Without PingPong the arrow jumps back to the start in the same frame, replacing the
        // position just set.
        MoveTo(P0);
      }
    }
    co_await engine::NextFrame();
  }
}

// Pair each call with RestorePivot: a second call in a row would store the centre as oldPivot.
void TutorialComponent_Arrow::CentrePivot() {
  if (!Arrow_RT) return;
  oldPivot = Arrow_RT->transform.pivot;
  Extensions::SetPivot(&Arrow_RT->transform, {0.5f, 0.5f});
}

void TutorialComponent_Arrow::RestorePivot() {
  if (Arrow_RT) Extensions::SetPivot(&Arrow_RT->transform, oldPivot);
}

void TutorialComponent_Arrow::SetAlpha(float alpha) {
  if (Arrow_CG) Arrow_CG->alpha = alpha;
}

void TutorialComponent_Arrow::MoveTo(engine::Vec2 point) {
  if (Arrow_RT) Arrow_RT->transform.SetWorldPosition(point);
}

void TutorialComponent_Arrow::ListFields(engine::FieldList& list) {
  TutorialAnimatedComponent::ListFields(list);
  list("Arrow_CG", Arrow_CG);
  list("Arrow_RT", Arrow_RT);
  list("CenterPivotWhileEnterAnimation", CenterPivotWhileEnterAnimation);
  list("_UsePointing", _UsePointing);
  list("PingPong", PingPong);
  list("PingPong_BackTime", PingPong_BackTime);
  list("PingPong_BackAlpha", PingPong_BackAlpha);
  list("PointingTime", PointingTime);
  list("AnimateAfterEnterAnimation", AnimateAfterEnterAnimation);
  list("InitialPos", InitialPos);
  list("FinalPos", FinalPos);
}

// Both methods check whether the loop is running, so repeated calls change nothing.
void TutorialComponent_Arrow::ListActions(engine::ActionTable& table) {
  table("StartPointing", this, &TutorialComponent_Arrow::StartPointing);
  table("StopPointing", this, &TutorialComponent_Arrow::StopPointing);
}

}  // namespace game
