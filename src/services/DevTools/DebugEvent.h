#pragma once

#include <cstdint>

#include "core/GEvent.h"

namespace game {

/// For the developers' console, to say how much it should tell. Nothing in the game fires or hears
/// it.
struct DebugEvent : GEvent<DebugEvent> {
  std::int32_t VerbosityLevel = 0;
};

}  // namespace game
