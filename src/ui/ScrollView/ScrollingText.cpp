/*
 * Flies a text or picture between two world points as a task that advances once a frame. Both
 * Animate overloads end in Fly, which turns elapsed time into a progress from 0 to 1 and reads the
 * scale, alpha and position curves at it. One flight runs at a time, since they would all write
 * the same transform and colours. The sound and the early callback go off at most once on the way,
 * and the final callback comes after the landing and before the object is deactivated.
 */
#include "ui/ScrollView/ScrollingText.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Waits.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

void ScrollingText::Animate(const std::string& displayText, engine::Vec2 start, engine::Vec2 target,
                            float moveTime, const std::string& sound, float soundPerc,
                            std::function<void()> almostFinishCallback,
                            std::function<void()> callback) {
  StopAllTasks();
  if (!displayText.empty() && text) text->text = displayText;
  // The early callback is due past 0.8 of the flight: with moveTime 2, on the first frame after
  // 1.6 seconds.
  routine = Start(Fly(start, target, moveTime, sound, soundPerc, 0.8f,
                      std::move(almostFinishCallback), std::move(callback)));
}

void ScrollingText::Animate(const std::string& displayText, engine::Vec2 start, float distance,
                            engine::Vec2 direction, float moveTime, const std::string& sound,
                            float soundPerc, std::function<void()> almostFinishCallback,
                            std::function<void()> callback) {
  // The direction is not normalised, so its length counts too: {0, 2} with distance 3 ends 6 units
  // up.
  Animate(displayText, start, start + direction * distance, moveTime, sound, soundPerc,
          std::move(almostFinishCallback), std::move(callback));
}

// The text and callbacks are taken by value, because the task goes on after the call that started
// it has returned.
engine::Task ScrollingText::Fly(engine::Vec2 start, engine::Vec2 target, float moveTime,
                                std::string sound, float soundPerc, float almostAt,
                                std::function<void()> almostFinishCallback,
                                std::function<void()> callback) {
  engine::Object& moved = Moved();
  moved.transform.SetWorldPosition(start);
  // Keeps the object invisible until the first step of the loop takes a scale from the curves.
  moved.transform.scale = {0, 0};
  SetImageAlpha(AlphaCurve.At(0));
  const engine::Vec2 origin = start;
  bool soundPlayed = sound.empty();
  bool almostCalled = false;
  // A flight of no time lands at once.
  for (float elapsed = 0; elapsed < moveTime;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::Delta();
    // The last frame usually overshoots: 2.1 seconds of a 2 second flight would give 1.05, and the
    // curves are to be read no further than 1.
    const float p = std::min(elapsed / moveTime, 1.0f);
    // The comparison is strict, so a soundPerc of 0 plays on the first step that has progress, and
    // one of 1 never plays.
    if (!soundPlayed && p > soundPerc) {
      soundPlayed = true;
      if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias(sound);
    }
    moved.transform.scale = {ScaleCurve_x.At(p), ScaleCurve_y.At(p)};
    SetImageAlpha(AlphaCurve.At(p));
    if (!almostCalled && p > almostAt) {
      almostCalled = true;
      if (almostFinishCallback) almostFinishCallback();
    }
    const engine::Vec2 travel = target - origin;
    // Limited to the stretch between the two points, so a curve that overshoots cannot carry the
    // object past either end. The scale curves have no such limit.
    moved.transform.SetWorldPosition({origin.x + travel.x * std::clamp(curve_X.At(p), 0.0f, 1.0f),
                                      origin.y + travel.y * std::clamp(curve_Y.At(p), 0.0f, 1.0f)});
  }
  SetImageAlpha(0);
  moved.transform.SetWorldPosition(target);
  // Taken out of the parameter before the call, as the callback may itself call destroyThisCoin()
  // and so stop this very task.
  if (callback) std::exchange(callback, {})();
  if (autoDeactivate) Owner().SetActive(false);
}

void ScrollingText::SetImageAlpha(float alpha) {
  if (myGraphic) myGraphic->color.a = alpha;
  if (outline) outline->color.a = alpha * 0.8f;
  if (text) text->color.a = alpha * 0.8f;
}

// Neither callback is called, and the object is kept for reuse rather than destroyed.
void ScrollingText::destroyThisCoin() {
  StopAllTasks();
  if (autoDeactivate) Owner().SetActive(false);
}

engine::Vec2 ScrollingText::Random01() {
  const float x = engine::Random::Shared().NextFloat(-1, 1);
  const float y = engine::Random::Shared().NextFloat(-1, 1);
  return {x, y};
}

void ScrollingText::ListFields(engine::FieldList& list) {
  list("myRT", myRT);
  list("outline", outline);
  list("text", text);
  list("myGraphic", myGraphic);
  list("ScaleCurve_x", ScaleCurve_x);
  list("ScaleCurve_y", ScaleCurve_y);
  list("AlphaCurve", AlphaCurve);
  list("curve_X", curve_X);
  list("curve_Y", curve_Y);
  list("autoDeactivate", autoDeactivate);
}

}  // namespace game
