#pragma once

#include <vector>

#include "progression/Tournaments/TournamentData.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The tournaments, their runs and the recipes of their matches.
struct TournamentsContainer final : KeyedModel<TournamentsContainer> {
  static constexpr auto RC_KEY = "TOURNAMENT_DATA";

  std::vector<TournamentData> Tournaments;
  std::vector<TournamentSchedule> Schedule;
  std::vector<game::PuzzleParameters> PuzzleParameters;

  void ListFields(engine::FieldList& list) {
    list("tournaments", Tournaments);
    list("schedule", Schedule);
    list("PuzzleParameters", PuzzleParameters);
  }
};

}  // namespace game
