#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/Tournaments/TournamentData.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The tournaments, their runs and the recipes of their matches. Nothing runs them yet.
struct TournamentsContainer final : KeyedModel<TournamentsContainer> {
 public:
  static constexpr auto RC_KEY = "TOURNAMENT_DATA";

  /// Both make an empty list when the value had none.
  std::vector<TournamentData>& Tournaments();
  std::vector<TournamentSchedule>& Schedule();

  /// The first run of that id; nothing if there is none.
  std::optional<TournamentSchedule> GetTournamentSchedule(const std::string& scheduleID) const;
  /// The container's own definition of the tournament that the run names, now carrying that run.
  /// Null when the run or its tournament is missing.
  TournamentData* GetTournamentByScheduleID(const std::string& ScheduleID);
  /// The same as a copy; the container is left as it was.
  std::optional<TournamentData> GetTournamentByScheduleID_Copy(const std::string& ScheduleID) const;
  /// A copy of the definition of that id, with whatever run it carries now.
  std::optional<TournamentData> GetTournamentByTournamentID_Copy(
      const std::string& tournamendID) const;
  /// The recipe of that name: the container's own, else the difficulty data's, else the default
  /// one; always in `language`.
  PuzzleParameters GetMatchBlock(const std::string& blockName, const std::string& language) const;

  void ListFields(engine::FieldList& list);

 private:
  const TournamentData* FindTournament(const std::string& tournamentID) const;

  std::optional<std::vector<TournamentData>> tournaments;
  std::optional<std::vector<TournamentSchedule>> schedule;
  std::optional<std::vector<PuzzleParameters>> recipes;
};

}  // namespace game
