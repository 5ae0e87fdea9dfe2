#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

/// A running task with a name to find it by.
struct CoroutineWrapper {
  std::string Name;
  engine::TaskHandle Coroutine{};
};

}  // namespace game
