/*
 * Supplies what the tutorial components share: timed changes of alpha and scale, the count that
 * joins two halves, and the reports to the tutorial. The Lerp methods differ in their setter and
 * in the list that marks their targets as busy; Tween does the work for them. A list entry lasts
 * from the start of a tween to its end, which keeps two tweens off one target and gives
 * IsAnimating its answer.
 */
#include "screens/Tutorial/TutorialComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Maths.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphic.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

template <class T>
bool Contains(const std::optional<std::vector<const T*>>& list, const T* target) {
  return list && std::ranges::find(*list, target) != list->end();
}

// Finding nothing is normal: OnDisabled may have emptied the list.
template <class T>
void Erase(std::optional<std::vector<const T*>>& list, const T* target) {
  if (!list) return;
  const auto found = std::ranges::find(*list, target);
  if (found != list->end()) list->erase(found);
}

// Summed frame steps can stop just short of 1. At t = 0.9999995 the gap is about 5e-7, under the
// tolerance, so no extra frame is spent.
bool Unfinished(float t) {
  constexpr float kTolerance = 1e-6f;
  return t < 1 && std::abs(1 - t) > kTolerance;
}

}  // namespace

void TutorialComponent::ListFields(engine::FieldList& list) {
  list("ComponentStartedEvent", ComponentStartedEvent);
  list("ComponentEndedEvent", ComponentEndedEvent);
}

// A list stays in existence after its first use, so it must also hold something.
bool TutorialComponent::IsAnimating() const {
  return (GraphicsBeingAnimated && !GraphicsBeingAnimated->empty()) ||
         (CGBeingAnimated && !CGBeingAnimated->empty()) ||
         (RTBeingAnimated && !RTBeingAnimated->empty());
}

void TutorialComponent::OnDisabled() {
  if (GraphicsBeingAnimated) GraphicsBeingAnimated->clear();
  if (CGBeingAnimated) CGBeingAnimated->clear();
  if (RTBeingAnimated) RTBeingAnimated->clear();
  // With the count at 0 a late HalfDone does nothing. The waiting callback is dropped without
  // being run.
  halves_ = 0;
  whenHalvesDone_ = nullptr;
}

void TutorialComponent::ExpectHalves(std::function<void()> whenDone) {
  halves_ = 2;
  whenHalvesDone_ = std::move(whenDone);
}

// The count goes from 2 to 1 and returns, then from 1 to 0 and runs the callback; further calls
// find 0 and return.
void TutorialComponent::HalfDone() {
  if (halves_ <= 0 || --halves_ > 0) return;
  // Emptied before the call, so that a callback which itself calls ExpectHalves keeps the new one
  // it stores.
  auto whenDone = std::exchange(whenHalvesDone_, nullptr);
  if (whenDone) whenDone();
}

// The report goes last, so that listeners to both events have been told before the tutorial acts
// on it.
void TutorialComponent::ReportEntry(const Report& report) {
  ComponentStarted().Emit();
  ComponentStartedEvent.Emit();
  if (report) report();
}

void TutorialComponent::ReportExit(const Report& report) {
  ComponentEnded().Emit();
  ComponentEndedEvent.Emit();
  if (report) report();
}

template <class Target, class Value>
engine::Task TutorialComponent::Tween(BeingAnimated<Target> TutorialComponent::*list,
                                      engine::Handle<Target> target, Value initial,
                                      Value destination, void (*set)(Target&, Value),
                                      std::function<void()> OnFinish) {
  auto& animated = this->*list;
  // Kept apart from the handle so the entry can still be erased if the target goes away meanwhile.
  // It is only compared, not dereferenced.
  const Target* const key = target.Get();
  // Finishing at once still calls OnFinish; otherwise a half with no target would leave the count
  // waiting for ever.
  if (!key || Contains(animated, key)) {
    if (OnFinish) OnFinish();
    co_return;
  }
  if (!animated) animated.emplace();
  // Marked before the first wait, so a second request during the delay is caught. The initial
  // value is also set now, so the target shows it throughout the delay.
  animated->push_back(key);
  set(*target, initial);
  float t = 0;
  if (const float delay = AnimationDelay(); delay > 0) co_await engine::Seconds(delay);
  // With AnimTime() 0.5 and frames of 0.1 s, t is 0, 0.2, 0.4, 0.6 and 0.8 on five frames, then
  // about 1, which ends the loop.
  while (Unfinished(t)) {
    if (target) set(*target, engine::LerpUnclamped(initial, destination, t));
    // An AnimTime() of 0 gives infinity, or NaN if no time has passed; neither is below 1, so the
    // loop ends after one frame.
    t += engine::Time::Delta() / AnimTime();
    co_await engine::NextFrame();
  }
  // The loop's last value falls short of the end, 0.8 of the way in the example above, so the
  // exact destination is set here.
  if (target) set(*target, destination);
  // Unmarked before OnFinish, so that the callback can animate the same target again.
  Erase(animated, key);
  if (OnFinish) OnFinish();
}

engine::Task TutorialComponent::LerpAlphaColor(engine::Handle<engine::Graphic> target,
                                               float initial, float destination,
                                               std::function<void()> OnFinish) {
  // The template arguments are written out because they cannot be deduced from a lambda passed as
  // the setter.
  return Tween<engine::Graphic, float>(
      &TutorialComponent::GraphicsBeingAnimated, target, initial, destination,
      [](engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }, std::move(OnFinish));
}

engine::Task TutorialComponent::LerpAlphaColor(engine::Handle<engine::CanvasGroup> target,
                                               float initial, float destination,
                                               std::function<void()> OnFinish) {
  return Tween<engine::CanvasGroup, float>(
      &TutorialComponent::CGBeingAnimated, target, initial, destination,
      [](engine::CanvasGroup& group, float alpha) { group.alpha = alpha; }, std::move(OnFinish));
}

engine::Task TutorialComponent::LerpScale(engine::Handle<engine::Object> target,
                                          engine::Vec2 initial, engine::Vec2 destination,
                                          std::function<void()> OnFinish) {
  return Tween<engine::Object, engine::Vec2>(
      &TutorialComponent::RTBeingAnimated, target, initial, destination,
      [](engine::Object& rect, engine::Vec2 scale) { rect.transform.scale = scale; },
      std::move(OnFinish));
}

engine::Canvas* TutorialComponent::GetRootCanvas() const { return GetRootCanvasOf(Owner()); }

engine::Canvas* TutorialComponent::GetRootCanvasOf(const engine::Object& object) {
  engine::Canvas* outermost = nullptr;
  // Goes on to the topmost parent, each canvas found replacing the one below it: for an object in
  // canvas B inside canvas A, the result is A.
  for (const engine::Object* each = &object; each; each = each->Parent()) {
    if (auto* canvas = each->Get<engine::Canvas>()) outermost = canvas;
  }
  return outermost;
}

engine::Vec2 TutorialComponent::GiveMeCorrectPosition(const TutorialPosition& position) const {
  // Every canvas, whether or not it names a camera, is laid out in the one world that all cameras
  // show (see Screen), so an element's place needs no projection to be shown on another canvas.
  const engine::Object* element = position.gameObject();
  // A position that names no object gives the component's own place.
  return element ? element->transform.WorldPosition() : Owner().transform.WorldPosition();
}

}  // namespace game
