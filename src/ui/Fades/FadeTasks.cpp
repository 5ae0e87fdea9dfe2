/*
 * Coroutines that wait or fade by summing frame times; each ends by calling back if a callback was
 * given.
 */
#include "ui/Fades/FadeTasks.h"

#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game::fades {

engine::Task Wait(float seconds, std::function<void()> then) {
  co_await engine::Seconds(seconds);
  if (then) then();
}

engine::Task PlainFade(engine::Handle<engine::CanvasGroup> group, float from, float to, float time,
                       std::function<void(float)> after) {
  from = Clamp01(from);
  to = Clamp01(to);
  if (group) group->alpha = from;
  float counter = 0;
  while (counter < time) {
    counter += engine::Time::Delta();
    co_await engine::NextFrame();
    // The cap at 1 keeps a long last frame from overshooting: 0.6 of 0.5 seconds gives 1, not 1.2.
    if (group) group->alpha = from + (to - from) * std::min(counter / time, 1.0f);
  }
  if (group) group->alpha = to;
  if (after) after(to);
}

}  // namespace game::fades
