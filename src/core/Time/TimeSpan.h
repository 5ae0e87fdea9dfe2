#pragma once

#include <chrono>

#include "engine/base/Clock.h"

namespace game {

/// A signed duration in ticks of 100 nanoseconds. Any whole std::chrono duration converts to it.
using TimeSpan = engine::Ticks;

/// A span in some unit, with its fraction: `Total<std::chrono::hours>(span)`.
template <class Unit>
constexpr double Total(TimeSpan span) {
  return std::chrono::duration<double, typename Unit::period>(span).count();
}

}  // namespace game
