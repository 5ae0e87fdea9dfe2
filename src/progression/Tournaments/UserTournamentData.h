/*
 * Holds one player's result in one run as plain values: two ids, a reclaim flag, a leaderboard
 * page, a position and a score. The ids are given at construction and have no setters, while the
 * rest can be changed one by one. ListFields names the same six values for the record code.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/records/Record.h"

namespace game {

/// How the player did in one run of a tournament.
class UserTournamentData {
 public:
  // Leaves both ids empty and the rest at the member defaults, so the page is -1.
  UserTournamentData() = default;
  /// Not reclaimed, at position 0 with no score.
  UserTournamentData(std::string scheduleid, std::string tournamentid,
                     std::int64_t leaderboardPage);
  UserTournamentData(std::string scheduleid, std::string tournamentid, bool reclaim,
                     std::int64_t leaderboardPage, std::int64_t position, std::int64_t score);

  const std::string& Schedule_ID() const { return schedule_id; }
  const std::string& Tournament_ID() const { return tournament_id; }
  bool Reclaim() const { return reclaim; }
  std::int64_t LeaderboardPage() const { return leaderboardPage; }
  std::int64_t Position() const { return position; }
  std::int64_t Score() const { return score; }

  // The setters store what they get, with no range check and no effect on the other fields.
  void SetReclaim(bool value) { reclaim = value; }
  void SetLeaderboardPage(std::int64_t value) { leaderboardPage = value; }
  void SetPosition(std::int64_t value) { position = value; }
  void SetScore(std::int64_t value) { score = value; }

  void ListFields(engine::FieldList& list) {
    list("schedule_id", schedule_id);
    list("tournament_id", tournament_id);
    list("reclaim", reclaim);
    list("leaderboardPage", leaderboardPage);
    list("position", position);
    list("score", score);
  }

 private:
  std::string schedule_id;
  std::string tournament_id;
  bool reclaim = false;
  /// -1 until the player is given a page.
  std::int64_t leaderboardPage = -1;
  std::int64_t position = 0;
  std::int64_t score = 0;
};

// Passes on to the full constructor, so the starting values false, 0 and 0 are stated here and not
// taken from the member defaults.
inline UserTournamentData::UserTournamentData(std::string scheduleid, std::string tournamentid,
                                              std::int64_t leaderboardPage)
    : UserTournamentData(std::move(scheduleid), std::move(tournamentid), false, leaderboardPage, 0,
                         0) {}

// Parameters and members share names: outside the parentheses the member is meant, inside them the
// parameter.
inline UserTournamentData::UserTournamentData(std::string scheduleid, std::string tournamentid,
                                              bool reclaim, std::int64_t leaderboardPage,
                                              std::int64_t position, std::int64_t score)
    : schedule_id(std::move(scheduleid)),
      tournament_id(std::move(tournamentid)),
      reclaim(reclaim),
      leaderboardPage(leaderboardPage),
      position(position),
      score(score) {}

}  // namespace game
