/*
 * Plays two timed animations on one object, a scale up and back and a rotational shake, one at a
 * time. A request is dropped while another is running; otherwise its OnFinish is wrapped by
 * Finishing and handed to a task that changes the transform frame by frame. Each task puts the
 * starting values back before it calls that wrapper, which runs OnFinish and then frees the
 * animator for the next request.
 */
#include "gameplay/Letters/LetterAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Maths.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

/// The normalised linear blend of two turns about the view axis, as their half-angle rotors.
float BlendRotation(float fromDegrees, float toDegrees, float t) {
  t = engine::Clamp01(t);
  const float a = engine::Radians(fromDegrees) / 2;
  const float b = engine::Radians(toDegrees) / 2;
  float bw = std::cos(b);
  float bz = std::sin(b);
  // The shorter way round, as a rotation blend takes.
  if (std::cos(a) * bw + std::sin(a) * bz < 0) {
    // Negated, a rotor still means the same turn. From 170 to -170 degrees the half angles are 85
    // and -85; flipping the second makes it 95, so the midpoint is 180 degrees and not 0.
    bw = -bw;
    bz = -bz;
  }
  const float w = std::cos(a) * (1 - t) + bw * t;
  const float z = std::sin(a) * (1 - t) + bz * t;
  // The blended rotor is shorter than 1, but atan2 depends only on the ratio, so it needs no
  // normalising. Doubling undoes the half angle.
  return std::atan2(z, w) * 2 * 180 / std::numbers::pi_v<float>;
}

/// The blend factor of a frame, taken before its time is added.
float Step(float& elapsed, float length) {
  // A phase therefore starts at exactly 0 and may never return 1, which is why the callers set the
  // end value after their loops. A length of 0 counts as complete.
  const float t = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
  elapsed += engine::Time::Delta();
  return t;
}

}  // namespace

void LetterAnimator::ListFields(engine::FieldList& list) { list("rectToAnim", rectToAnim); }

std::function<void()> LetterAnimator::Finishing(std::function<void()> OnFinish) {
  // Set before the task starts. OnFinish is called while this is still true, and only then are the
  // flag and the handle reset.
  running_ = true;
  return [this, OnFinish = std::move(OnFinish)] {
    if (OnFinish) OnFinish();
    running_ = false;
    AnimRoutine = {};
  };
}

void LetterAnimator::Animate_ScaleX_andBack(float time, float scaleFactor,
                                            std::function<void()> OnFinish) {
  // The OnFinish of a dropped request is never called. The handle is asked as well because a task
  // stopped midway never reaches its finish and leaves running_ true.
  if (running_ && AnimRoutine.Running()) return;
  AnimRoutine = Start(ScaleAndBack(time, scaleFactor, Finishing(std::move(OnFinish))));
}

void LetterAnimator::Animate_ScaleX_andBack(const LetterAnimationParameters_Scale& parameters,
                                            std::function<void()> OnFinish) {
  Animate_ScaleX_andBack(parameters.Time, parameters.ScaleFactor, std::move(OnFinish));
}

void LetterAnimator::Animate_Rotate_Shake(const LetterAnimationParameters_Rotate& parameters,
                                          std::function<void()> OnFinish) {
  Animate_Rotate_Shake(
      parameters.Iteration_time, parameters.Iterations, parameters.Max_angle,
      parameters.UseCustomPivot ? std::optional(parameters.CustomPivot) : std::nullopt,
      std::move(OnFinish));
}

void LetterAnimator::Animate_Rotate_Shake(float iteration_time, int iterations, float max_angle,
                                          std::optional<engine::Vec2> pivot,
                                          std::function<void()> OnFinish) {
  if (running_ && AnimRoutine.Running()) return;
  // The given pivot comes first, then the object's own, then the centre.
  const engine::Vec2 usedPivot =
      pivot ? *pivot : (rectToAnim ? rectToAnim->transform.pivot : engine::Vec2{0.5f, 0.5f});
  AnimRoutine = Start(
      Shake(iteration_time, iterations, max_angle, usedPivot, Finishing(std::move(OnFinish))));
}

engine::Task LetterAnimator::ScaleAndBack(float time, float scaleFactor,
                                          std::function<void()> finish) {
  engine::Object* rect = rectToAnim.Get();
  const engine::Vec2 initial = rect ? rect->transform.scale : engine::Vec2{1, 1};
  // Both axes are scaled, relative to the size at the start: a scale of 1.5 with a factor of 1.2
  // peaks at 1.8.
  const engine::Vec2 target = initial * scaleFactor;
  const auto set = [this](engine::Vec2 scale) {
    // Tested at every step, since the object may go away between frames.
    if (rectToAnim) rectToAnim->transform.scale = scale;
  };
  float elapsed = 0;
  while (elapsed < time / 2) {
    set(engine::Lerp(initial, target, Step(elapsed, time / 2)));
    co_await engine::NextFrame();
  }
  elapsed = 0;
  set(target);
  while (elapsed < time / 2) {
    set(engine::Lerp(target, initial, Step(elapsed, time / 2)));
    co_await engine::NextFrame();
  }
  set(initial);
  finish();
}

engine::Task LetterAnimator::Shake(float iteration_time, int iterations, float max_angle,
                                   engine::Vec2 pivot, std::function<void()> finish) {
  iterations = std::max(iterations, 0);
  const auto rotate = [this](float degrees) {
    if (rectToAnim) rectToAnim->transform.rotation = degrees;
  };
  // Kept so that the pivot can be put back once the shake is over.
  const engine::Vec2 initialPivot = rectToAnim ? rectToAnim->transform.pivot : pivot;
  if (rectToAnim) rectToAnim->transform.pivot = pivot;
  const float initial = rectToAnim ? rectToAnim->transform.rotation : 0;
  const float target = max_angle;
  const float minusTarget = -max_angle;

  // The shake takes half an iteration out, the full swings, and half an iteration back. With 0.1
  // s, 2 iterations and 15 degrees it goes 0 to 15, to -15, to 15 and back to 0, about 0.3 s in
  // all.
  float elapsed = 0;
  while (elapsed < iteration_time / 2) {
    rotate(BlendRotation(initial, target, Step(elapsed, iteration_time / 2)));
    co_await engine::NextFrame();
  }
  rotate(target);
  bool backwards = true;
  for (int i = 0; i < iterations; ++i) {
    const float from = backwards ? target : minusTarget;
    const float to = backwards ? minusTarget : target;
    elapsed = 0;
    while (elapsed < iteration_time) {
      rotate(BlendRotation(from, to, Step(elapsed, iteration_time)));
      co_await engine::NextFrame();
    }
    rotate(to);
    backwards = !backwards;
  }
  // An odd number of swings ends at -max_angle and an even number, or none, at max_angle; the way
  // back has to start there to avoid a jump.
  const float from = backwards ? target : minusTarget;
  elapsed = 0;
  while (elapsed < iteration_time / 2) {
    rotate(BlendRotation(from, initial, Step(elapsed, iteration_time / 2)));
    co_await engine::NextFrame();
  }
  rotate(initial);
  if (rectToAnim) rectToAnim->transform.pivot = initialPivot;
  finish();
}

}  // namespace game
