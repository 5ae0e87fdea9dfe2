#pragma once

#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}

namespace game {

/// Pulses a rectangle's scale by `delta` either way, each rise or fall taking `halfTime` seconds,
/// from half way up, until it is stopped.
engine::Task Giggle(engine::Handle<engine::Object> rect, float delta, float halfTime);

}  // namespace game
