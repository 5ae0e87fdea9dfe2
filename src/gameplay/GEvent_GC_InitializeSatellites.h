#pragma once

#include "core/GEvent.h"

namespace game {

/// The level is ready: every satellite of the scene sets itself up for it.
struct GEvent_GC_InitializeSatellites : GEvent<GEvent_GC_InitializeSatellites> {};

}  // namespace game
