#pragma once

#include "core/GEvent.h"
#include "core/Screen/Orientation.h"

namespace game {

struct GEvent_Resolution_ScreenResolutionChanged
    : GEvent<GEvent_Resolution_ScreenResolutionChanged> {};

/// The canvases still have their old layout.
struct GEvent_Resolution_OrientationChanged : GEvent<GEvent_Resolution_OrientationChanged> {
  Orientation NewOrientation = Orientation::Portrait;
};

/// The canvases have their new layout.
struct GEvent_Resolution_OrientationChanged_After
    : GEvent<GEvent_Resolution_OrientationChanged_After> {
  Orientation NewOrientation = Orientation::Portrait;
};

}  // namespace game
