#pragma once

#include "core/GEvent.h"
#include "daily/DailyGift/DailyGiftRecords.h"

namespace game {

/// Whether the day's gift waits to be opened: true whenever a check finds it due, false once it is
/// given.
struct GEvent_IAPS_DailyGift : GEvent<GEvent_IAPS_DailyGift> {
  bool active = false;
};

/// A gift was given; `index` is its place in the run, from 0.
struct GEvent_Day_DailyGiftRecieved : GEvent<GEvent_Day_DailyGiftRecieved> {
  DailyGift Gift;
  int index = 0;
};

}  // namespace game
