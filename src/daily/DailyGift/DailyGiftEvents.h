#pragma once

#include "core/GEvent.h"

namespace game {

/// Whether the day's gift waits to be opened.
struct GEvent_IAPS_DailyGift : GEvent<GEvent_IAPS_DailyGift> {
  bool active = false;
};

}  // namespace game
