#pragma once

#include <cstdint>
#include <string>

#include "engine/records/Record.h"

namespace game {

/// How the player did in one run of a tournament.
struct UserTournamentData {
  std::string Schedule_ID;
  std::string Tournament_ID;
  bool Reclaim = false;
  /// -1 while the player is on no page.
  std::int64_t LeaderboardPage = -1;
  std::int64_t Position = 0;
  std::int64_t Score = 0;

  void ListFields(engine::FieldList& list) {
    list("schedule_id", Schedule_ID);
    list("tournament_id", Tournament_ID);
    list("reclaim", Reclaim);
    list("leaderboardPage", LeaderboardPage);
    list("position", Position);
    list("score", Score);
  }
};

}  // namespace game
