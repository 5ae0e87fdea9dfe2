/*
 * Swings an object's scale around the value it had at the start, one step a frame, with separate
 * but equally timed phases for x and y, until the object is gone or the task is stopped.
 */
#include "screens/Tutorial/TutorialGiggle.h"

#include "engine/base/Maths.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

/// One axis: a phase that runs up to 1 and down to 0 and up again.
struct Swing {
  float min;
  float max;
  float u = 0.5f;
  bool rising = true;

  float Step(float delta, float step) {
    if (rising) {
      u += step;
      if (u >= 1) u = 1, rising = false;
    } else {
      u -= step;
      if (u <= 0) u = 0, rising = true;
    }
    // The lower end rises with the phase too, so growth slows towards the top. With a base of 1
    // and a delta of 0.1, phases 0, 0.5 and 1 give 0.9, 1.05 and 1.1.
    return engine::LerpUnclamped(min + 2 * delta * u, max, u);
  }
};

}  // namespace

engine::Task Giggle(engine::Handle<engine::Object> rect, float delta, float halfTime) {
  if (!rect) co_return;
  const engine::Vec2 base = rect->transform.scale;
  Swing x{base.x - delta, base.x + delta};
  Swing y{base.y - delta, base.y + delta};
  while (rect) {
    const float step = engine::Time::Delta() / halfTime;
    rect->transform.scale = {x.Step(delta, step), y.Step(delta, step)};
    co_await engine::NextFrame();
  }
}

}  // namespace game
