#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/graphics/Canvas.h"
#include "engine/tasks/Task.h"

namespace game::fades {

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// Alphas that arrive at an end after sums of frame times count as at it.
inline bool Near(float a, float b) { return std::abs(a - b) < 1e-4f; }

/// Waits this many seconds of game time, then calls back if there is a callback.
engine::Task Wait(float seconds, std::function<void()> then);

/// Fades a canvas group from one alpha to another over seconds of game time, then calls back with
/// the final alpha. With no time it ends at once, before the task is first suspended.
engine::Task PlainFade(engine::Handle<engine::CanvasGroup> group, float from, float to, float time,
                       std::function<void(float)> after);

}  // namespace game::fades
