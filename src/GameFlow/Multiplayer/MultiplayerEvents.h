#pragma once

#include <memory>

#include "GameFlow/Multiplayer/MatchData.h"
#include "core/GEvent.h"

namespace game {

// The requests that the match screens send to the match service, each about one match.

struct GEvent_Multiplayer_Search_Match : GEvent<GEvent_Multiplayer_Search_Match> {
  std::shared_ptr<game::MatchData> MatchData;
};

struct GEvent_Multiplayer_Send_Rematch_Request : GEvent<GEvent_Multiplayer_Send_Rematch_Request> {
  std::shared_ptr<game::MatchData> MatchData;
};

struct GEvent_Multiplayer_Accept_Rematch_Request
    : GEvent<GEvent_Multiplayer_Accept_Rematch_Request> {
  std::shared_ptr<game::MatchData> MatchData;
};

struct GEvent_Multiplayer_Decline_Rematch_Request
    : GEvent<GEvent_Multiplayer_Decline_Rematch_Request> {
  std::shared_ptr<game::MatchData> MatchData;
};

}  // namespace game
