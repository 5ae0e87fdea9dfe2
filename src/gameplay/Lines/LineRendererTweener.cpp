/*
 * Draws one stroke and runs its animations as tasks that advance once a frame. InitializeLine sets
 * the three positions and picks the opening animation; after that SetStartEnd moves the goal, and
 * the following task brings CurrentPos towards it. The animations take their base colour from
 * currentColor, so SetColors has to come before the call that starts one. Endings go through
 * DestroyLine to Complete, which stops the tasks and switches the owner off. Without a renderer,
 * getters return defaults and setters leave the drawing alone.
 */
#include "gameplay/Lines/LineRendererTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Extensions/Lines.h"
#include "engine/base/Maths.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

/// Points between the ends that a gradient needs to show a soft edge.
constexpr int kFinePoints = 100;
/// A drawn end nearer its goal than this stays where it is.
constexpr float kArrived = 0.05f;
// Shared by the swell, the two fade-outs and the return from white in _CorrectAnimation.
constexpr float kAnimSeconds = 0.3f;

/// In degrees; 0 where either vector is too short to have a direction.
float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
  // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN, hence the clamp.
  const double lengths = std::sqrt(double(a.x * a.x + a.y * a.y) * double(b.x * b.x + b.y * b.y));
  if (lengths < 1e-15) return 0;
  const double cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
}

}  // namespace

void LineRendererTweener::ListFields(engine::FieldList& list) {
  list("myLineRenderer", myLineRenderer);
  list("Speed", Speed);
}

// Full alpha up to t - 0.15, then a soft edge down to nothing at t. With t = 0.5 the line is solid
// to 0.35 and hidden from 0.5 on, so a growing t reveals it from its start. Below t = 0.15 the
// edge begins at 0 instead of a negative position.
std::vector<GradientColor> LineRendererTweener::TimedAnimationColorSet(engine::Color color,
                                                                       float t) {
  const float a = color.a;
  return {{color.WithAlpha(a), 0},
          {color.WithAlpha(a), std::max(t - 0.15f, 0.0f)},
          {color.WithAlpha(0), t},
          {color.WithAlpha(0), 1}};
}

// The mirror case: with t = 0.5 the line is hidden to 0.35 and solid from 0.5 on, so a growing t
// wipes it away from its start.
std::vector<GradientColor> LineRendererTweener::TimedAnimationColorSet_inverse(engine::Color color,
                                                                               float t) {
  const float a = color.a;
  return {{color.WithAlpha(0), 0},
          {color.WithAlpha(0), std::max(t - 0.15f, 0.0f)},
          {color.WithAlpha(a), t},
          {color.WithAlpha(a), 1}};
}

// Only the first twentieth of the line is soft; the rest has the full colour.
std::vector<GradientColor> LineRendererTweener::EndAnimationColorSet(engine::Color color) {
  return {{color.WithAlpha(0), 0}, {color, 0.05f}, {color, 1}};
}

engine::Color LineRendererTweener::startColor() const {
  return myLineRenderer ? myLineRenderer->gradient.Start() : engine::Color{};
}
engine::Color LineRendererTweener::endColor() const {
  return myLineRenderer ? myLineRenderer->gradient.End() : engine::Color{};
}
// Changes the gradient alone. currentColor keeps its value, and the next animation starts from
// that.
void LineRendererTweener::SetStartColor(engine::Color color) {
  if (myLineRenderer) myLineRenderer->gradient.SetStart(color);
}
void LineRendererTweener::SetEndColor(engine::Color color) {
  if (myLineRenderer) myLineRenderer->gradient.SetEnd(color);
}
float LineRendererTweener::widthMultiplier() const {
  return myLineRenderer ? myLineRenderer->width : 0;
}
void LineRendererTweener::SetWidthMultiplier(float width) {
  if (myLineRenderer) myLineRenderer->width = width;
}
int LineRendererTweener::sortingOrder() const {
  return myLineRenderer ? myLineRenderer->sortingOrder : 0;
}
void LineRendererTweener::SetSortingOrder(int order) {
  if (myLineRenderer) myLineRenderer->sortingOrder = order;
}

// Leaves the stored positions as they are; a caller that moves the end has to update CurrentPos
// itself.
void LineRendererTweener::Draw(engine::Vec2 from, engine::Vec2 to, bool finely) {
  if (myLineRenderer) Extensions::SetStartEnd(*myLineRenderer, from, to, finely ? kFinePoints : 0);
}

// Bypasses StartPos, CurrentPos and TargetPos, so a later Draw replaces these points.
void LineRendererTweener::SetPositions(const std::vector<engine::Vec2>& points) {
  if (myLineRenderer) myLineRenderer->points = points;
}

// Stores the colour even without a renderer. Animations that tint the line for a moment call the
// extension directly instead, so that currentColor survives as their base.
void LineRendererTweener::SetColors(engine::Color color) {
  currentColor = color;
  if (myLineRenderer) Extensions::SetColors(*myLineRenderer, color);
}

// The drawn end starts on its target, so a following line rests until SetStartEnd moves the
// target. Only the following task's handle is kept, for DestroyLine and Following(); the other
// tasks end by themselves or in Complete.
void LineRendererTweener::InitializeLine(engine::Vec2 startPos, engine::Vec2 endPos,
                                         LineRendererInitAnimType Animate) {
  StartPos = startPos;
  CurrentPos = TargetPos = endPos;
  Draw(startPos, endPos, false);
  using enum LineRendererInitAnimType;
  switch (Animate) {
    case None:
      Draw(startPos, endPos, true);
      break;
    case FollowTarget:
      _FollowTarget_Cor = Start(_FollowTarget());
      break;
    case Correct:
      Start(_CorrectAnimation());
      break;
    case LittleScale:
      Start(_LittleScaleAnim({}));
      break;
    case ScaleAndFadeOut:
      Start(_ScaleAndFadeOutAnim({}));
      break;
    case LittleScaleAndFadeOut:
      Start(_LittleScaleAndFadeOutAnim({}));
      break;
  }
}

// CurrentPos is left behind on purpose of the gap: MoveEnd closes it frame by frame. A new start
// shows at the next redraw, and MoveEnd redraws only while the end is farther than kArrived from
// its goal.
void LineRendererTweener::SetStartEnd(engine::Vec2 startPos, engine::Vec2 endPos) {
  StartPos = startPos;
  TargetPos = endPos;
}

// The callback comes first, while the line is still active, so the pool has reset it before the
// inactive flag marks it as free. Stopping the tasks afterwards also covers any that the callback
// started on this line.
void LineRendererTweener::Complete(const std::function<void()>& callback) {
  if (callback) callback();
  StopAllTasks();
  Owner().SetActive(false);
}

// With None the callback has run and the line is off before this returns; the other two finish in
// a later frame unless their end condition already holds.
void LineRendererTweener::DestroyLine(LineRendererDestroyAnimType Animate,
                                      std::function<void()> Callback) {
  // Following has to stop first, or it would pull the end to TargetPos while the collapse pulls it
  // to StartPos.
  _FollowTarget_Cor.Stop();
  _FollowTarget_Cor = {};
  auto completion = [this, Callback = std::move(Callback)] { Complete(Callback); };
  switch (Animate) {
    case LineRendererDestroyAnimType::Correct:
      Start(_CorrectAnimation_PreviewLine(completion));
      break;
    case LineRendererDestroyAnimType::Collapse:
      Start(_CollapseLine(completion));
      break;
    case LineRendererDestroyAnimType::None:
      completion();
      break;
  }
}

// One frame's step towards the goal, without overshoot. With Speed 1, a frame of 0.02 s and factor
// 20 the step is 0.4: an end 1 away goes to 0.4, then 0.8, and the next candidate, 1.2, lies past
// the goal.
void LineRendererTweener::MoveEnd(engine::Vec2 goal, float factor) {
  const engine::Vec2 d = goal - CurrentPos;
  if (d.Length() <= kArrived) return;
  const engine::Vec2 dir = d.Normalized();
  const engine::Vec2 candidate = CurrentPos + dir * (Speed * engine::Time::Delta() * factor);
  // Past the goal the remaining direction flips to about 180 degrees, and the end snaps to the
  // goal. An exact hit leaves a zero vector, for which AngleBetween gives 0, and the candidate is
  // the goal anyway.
  CurrentPos = AngleBetween(dir, goal - candidate) > 5 ? goal : candidate;
  Draw(StartPos, CurrentPos, false);
}

// Has no end of its own. It reads TargetPos afresh each frame, so the target may move at any time.
engine::Task LineRendererTweener::_FollowTarget() {
  for (;;) {
    MoveEnd(TargetPos, 20);
    co_await engine::NextFrame();
  }
}

engine::Task LineRendererTweener::_CollapseLine(std::function<void()> completion) {
  for (;;) {
    // The same limit as in MoveEnd: where that would stop moving the end, this loop finishes, so
    // it cannot wait forever just short of the start.
    if ((StartPos - CurrentPos).Length() <= kArrived) {
      completion();
      co_return;
    }
    MoveEnd(StartPos, 30);
    co_await engine::NextFrame();
  }
}

// Reveals the line from its start while counter runs to 0.95 at 2 per second, about half a second,
// turning white on the way. It then holds for 0.2 seconds and returns from white to currentColor.
engine::Task LineRendererTweener::_CorrectAnimation() {
  Draw(StartPos, TargetPos, true);
  float counter = 0;
  do {
    // The cap keeps gradient positions within 1 after a long frame.
    counter = std::min(counter + 2 * engine::Time::Delta(), 1.0f);
    if (counter < 0.65f) {
      if (myLineRenderer)
        Extensions::SetColors(*myLineRenderer, TimedAnimationColorSet(currentColor, counter));
    } else {
      // The share of white: 0 at counter 0.65, 0.5 at 0.8 and 1 at 0.95; the clamp holds it there
      // up to counter 1.
      const float s = engine::Clamp01((counter - 0.65f) / 0.3f);
      const engine::Color color = engine::Lerp(currentColor, engine::Color::White(), s);
      if (myLineRenderer)
        Extensions::SetColors(*myLineRenderer, TimedAnimationColorSet(color, counter));
    }
    co_await engine::NextFrame();
  } while (counter < 0.95f);
  Draw(StartPos, TargetPos, false);
  co_await engine::Seconds(0.2f);
  counter = 0;
  while (counter < kAnimSeconds) {
    counter += engine::Time::Delta();
    if (myLineRenderer) {
      Extensions::SetColors(*myLineRenderer, engine::Lerp(engine::Color::White(), currentColor,
                                                          counter / kAnimSeconds));
    }
    co_await engine::NextFrame();
  }
}

// Wipes the line from its start. It draws to TargetPos, not CurrentPos, so an end that was still
// on its way jumps to its goal first.
engine::Task LineRendererTweener::_CorrectAnimation_PreviewLine(std::function<void()> completion) {
  Draw(StartPos, TargetPos, true);
  float counter = 0;
  do {
    counter = std::min(counter + 2 * engine::Time::Delta(), 1.0f);
    if (myLineRenderer)
      Extensions::SetColors(*myLineRenderer, TimedAnimationColorSet_inverse(currentColor, counter));
    co_await engine::NextFrame();
  } while (counter < 0.95f);
  Draw(StartPos, TargetPos, false);
  // Goes to the renderer only, so currentColor is kept; a callback that wants other gradient
  // colours sets them after this.
  if (myLineRenderer) Extensions::SetColors(*myLineRenderer, engine::Color{});
  completion();
}

engine::Task LineRendererTweener::_LittleScaleAnim(std::function<void()> completion) {
  const float w0 = widthMultiplier();
  float elapsed = 0;
  while (elapsed < kAnimSeconds) {
    elapsed += engine::Time::Delta();
    const float t = elapsed / kAnimSeconds;
    // A triangle over time: the width is 1.125 times w0 at t = 0.25, 1.25 times at the middle, and
    // w0 again at t = 1.
    SetWidthMultiplier(w0 + (1 - std::abs((t - 0.5f) * 2)) * (w0 * 0.25f));
    co_await engine::NextFrame();
  }
  // The last frame can carry t past 1 and the width below w0, as t = 1.2 gives 0.9 times w0, so
  // the exact width is put back.
  SetWidthMultiplier(w0);
  if (completion) completion();
}

engine::Task LineRendererTweener::_LittleScaleAndFadeOutAnim(std::function<void()> completion) {
  engine::Task fade = FadeOutLine(false);
  co_await fade;
  if (completion) completion();
  // Kept last, because Complete stops every task of this component, this one among them.
  DestroyLine(LineRendererDestroyAnimType::None, {});
}

// Differs from the animation above only in the widening fade; it too ends by switching the line
// off.
engine::Task LineRendererTweener::_ScaleAndFadeOutAnim(std::function<void()> completion) {
  engine::Task fade = FadeOutLine(true);
  co_await fade;
  if (completion) completion();
  DestroyLine(LineRendererDestroyAnimType::None, {});
}

engine::Task LineRendererTweener::FadeOutLine(bool widen) {
  const float w0 = widthMultiplier();
  // Both ends of the fade are taken before the loop, because SetColors overwrites currentColor
  // each frame and the fade would otherwise compound.
  const engine::Color initial = currentColor;
  const engine::Color final = currentColor.WithAlpha(0);
  float elapsed = 0;
  while (elapsed < kAnimSeconds) {
    elapsed += engine::Time::Delta();
    const float t = elapsed / kAnimSeconds;
    if (widen) {
      // Wider all along, and fading all along.
      SetColors(engine::Lerp(initial, final, t));
      // Grows evenly to 1.8 times w0 plus 0.2: a width of 1 is 1.5 at half time and 2 at the end.
      // The fixed part widens even a line of width 0.
      SetWidthMultiplier(w0 + t * (0.8f * w0 + 0.2f));
    } else {
      // A swell that fades only in its second half.
      SetWidthMultiplier(w0 + (1 - std::abs((t - 0.5f) * 2)) * (w0 * 0.25f));
      // Maps the second half onto 0 to 1, so t = 0.75 is half faded.
      if (t > 0.5f) SetColors(engine::Lerp(initial, final, (t - 0.5f) * 2));
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
