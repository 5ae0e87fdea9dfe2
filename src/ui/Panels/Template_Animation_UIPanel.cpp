/*
 * Plays a panel's entrance and exit by setting the animator's bool "active", and passes the events
 * of the clips on to callbacks. A start call stores its one-shot callbacks first, then sets the
 * speed and then the bool; the clips later call the Animator_Fire methods, which answer the
 * one-shot callbacks before the lasting listeners. An entrance on an inactive animator is parked
 * in pending_ and polled by a task, while an exit drops it. The instant variant reports at the end
 * of a frame rather than through a clip event.
 */
#include "ui/Panels/Template_Animation_UIPanel.h"

#include "core/Trace.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"

namespace game {

engine::Handle<engine::Animator> Template_Animation_UIPanel::myAnimator() {
  // The search runs only while the handle is empty. Inactive objects count, as an entrance may be
  // asked for before the animator's object is active.
  if (!_anim) _anim = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
  if (!_anim) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
  return _anim;
}

void Template_Animation_UIPanel::StartEnterAnimation(std::function<void()> callback,
                                                     std::function<void()> half) {
  CallbackIn.AddUnowned(std::move(callback));
  CallbackIn_Half.AddUnowned(std::move(half));
  animspeed(AnimatorSpeed);
  // The step looks the animator up again, because it may run many frames later.
  WhenAnimatorActive([this] {
    if (const auto animator = myAnimator()) animator->SetBool("active", true);
  });
}

void Template_Animation_UIPanel::StartExitAnimation(std::function<void()> callback) {
  CallbackOut.AddUnowned(std::move(callback));
  animspeed(AnimatorSpeed);
  // An entrance that was still waiting would otherwise open the panel after it was closed.
  WhenAnimatorActive(nullptr);
  if (const auto animator = myAnimator()) animator->SetBool("active", false);
}

void Template_Animation_UIPanel::SetBool(std::string_view name, bool value) {
  if (const auto animator = myAnimator(); animator && animator->HasParameter(name)) {
    animator->SetBool(name, value);
  }
}

float Template_Animation_UIPanel::animspeed() {
  const auto animator = myAnimator();
  return animator ? animator->speed : 0;
}

void Template_Animation_UIPanel::animspeed(float speed) {
  if (const auto animator = myAnimator()) animator->speed = speed;
}

void Template_Animation_UIPanel::Animator_FireInEnds() {
  // The one-shot callbacks come before the listeners, so if a callback starts the next animation,
  // the listeners hear of this end after that start.
  CallbackIn.EmitOnce();
  OnAnimationInEnds.Emit();
  Animator_FireEnds();
}

void Template_Animation_UIPanel::Animator_FireOutEnds() {
  CallbackOut.EmitOnce();
  OnAnimationOutEnds.Emit();
  Animator_FireEnds();
}

void Template_Animation_UIPanel::Animator_FireEnds() { OnAnimationEnds.Emit(); }

void Template_Animation_UIPanel::Animator_FireIn_Half() { CallbackIn_Half.EmitOnce(); }

void Template_Animation_UIPanel::WhenAnimatorActive(std::function<void()> step) {
  // Whatever waited before is dropped first, so at most one step is ever pending.
  waiting_.Stop();
  pending_ = nullptr;
  if (!step) return;
  const auto animator = myAnimator();
  // Without an animator the step runs too, so each step has to test for one itself.
  if (!animator || Active(*animator)) return step();
  pending_ = std::move(step);
  StartWaiting();
}

void Template_Animation_UIPanel::StartWaiting() {
  // A task needs a live panel; an inactive one starts waiting when it is enabled.
  if (pending_ && IsLive() && !waiting_.Running()) waiting_ = Start(WaitForAnimator());
}

engine::Task Template_Animation_UIPanel::WaitForAnimator() {
  // The first check comes at once, as the panel may just have been enabled with its animator.
  while (true) {
    // Reads the field and not myAnimator(), which would search and log an error on every frame. If
    // the animator is gone the wait ends, but the step stays pending for the next OnEnabled.
    const auto animator = _anim;
    if (!animator) co_return;
    if (Active(*animator)) break;
    co_await engine::NextFrame();
  }
  // Emptied before the call, so that a finished step is not still pending while it runs.
  if (auto step = std::exchange(pending_, nullptr)) step();
}

void Template_Animation_UIPanel::AtEndOfFrame(std::function<void()> callback) {
  if (!callback) return;
  // An inactive panel draws no frame to wait for.
  if (!IsLive()) return callback();
  Start(AfterDrawing(std::move(callback)));
}

engine::Task Template_Animation_UIPanel::AfterDrawing(std::function<void()> callback) {
  co_await engine::EndOfFrame();
  callback();
}

void Template_Animation_UIPanel::OnEnabled() {
  // Fills _anim, the only place where WaitForAnimator looks, before a step stored while the panel
  // was inactive is taken up.
  myAnimator();
  StartWaiting();
}

void Template_Animation_UIPanel::OnDisabled() {
  // Also ends InTransition, which reads these signals. A step in pending_ is not dropped here.
  CallbackIn.Clear();
  CallbackOut.Clear();
  CallbackIn_Half.Clear();
}

void Template_Animation_UIPanel::ListFields(engine::FieldList& list) {
  list("_anim", _anim);
  list("AnimatorSpeed", AnimatorSpeed);
  list("OnAnimationInEnds", OnAnimationInEnds);
  list("OnAnimationOutEnds", OnAnimationOutEnds);
  list("OnAnimationEnds", OnAnimationEnds);
}

void Template_Animation_UIPanel::ListActions(engine::ActionTable& table) {
  table("Animator_FireInEnds", this, &Template_Animation_UIPanel::Animator_FireInEnds);
  table("Animator_FireOutEnds", this, &Template_Animation_UIPanel::Animator_FireOutEnds);
  table("Animator_FireIn_Half", this, &Template_Animation_UIPanel::Animator_FireIn_Half);
}

void Template_Animation_UIPanel_Instant::StartEnterAnimation(std::function<void()> callback,
                                                             std::function<void()> half) {
  // An instant call leaves this bool true, so a played animation has to clear it first.
  SetBool("instant", false);
  Template_Animation_UIPanel::StartEnterAnimation(std::move(callback), std::move(half));
}

void Template_Animation_UIPanel_Instant::StartExitAnimation(std::function<void()> callback) {
  SetBool("instant", false);
  Template_Animation_UIPanel::StartExitAnimation(std::move(callback));
}

void Template_Animation_UIPanel_Instant::StartEnterAnimation_Instant(
    std::function<void()> callback) {
  animspeed(AnimatorSpeed);
  // The callback travels inside the step and never enters CallbackIn, so InEnterTransition does
  // not report an instant entrance.
  WhenAnimatorActive([this, callback = std::move(callback)]() mutable {
    if (const auto animator = myAnimator()) {
      animator->SetBool("instant", true);
      animator->SetBool("active", true);
    }
    AtEndOfFrame(std::move(callback));
  });
}

void Template_Animation_UIPanel_Instant::StartExitAnimation_Instant(
    std::function<void()> callback) {
  animspeed(AnimatorSpeed);
  // If an instant entrance was waiting, its callback is forgotten with it.
  WhenAnimatorActive(nullptr);
  if (const auto animator = myAnimator()) {
    animator->SetBool("instant", true);
    animator->SetBool("active", false);
  }
  AtEndOfFrame(std::move(callback));
}

void TemapleAnimationBehaviour::OnStateEnter() {
  if (auto* const animator = Owner().Get<engine::Animator>()) animator->SetBool("abort", false);
}

void TemapleAnimationBehaviour::ListActions(engine::ActionTable& table) {
  table("OnStateEnter", this, &TemapleAnimationBehaviour::OnStateEnter);
}

}  // namespace game
