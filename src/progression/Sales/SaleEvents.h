/*
 * Carries the start and end of the timed sale from IAP_Sale to the widgets that show it.
 */
#pragma once

#include "core/GEvent.h"
#include "progression/Sales/IAP_Sale.h"

namespace game {

struct GEvent_IAPS_SaleStarted : GEvent<GEvent_IAPS_SaleStarted> {
  const IAP_Sale* Sale = nullptr;
};

struct GEvent_IAPS_SaleIsOver : GEvent<GEvent_IAPS_SaleIsOver> {
  bool Expired = false;
  // What was running; the sale itself already reads None when this fires.
  IAP_SaleType OldSaleType = IAP_SaleType::None;
};

}  // namespace game
