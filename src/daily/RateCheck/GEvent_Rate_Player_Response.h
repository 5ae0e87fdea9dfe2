#pragma once

#include "core/GEvent.h"
#include "ui/PopUps/PopUpResponse.h"

namespace game {

/// The player has answered the request for a rating.
struct GEvent_Rate_Player_Response : GEvent<GEvent_Rate_Player_Response> {
  PopUpResponse response = PopUpResponse::Ok;
};

}  // namespace game
