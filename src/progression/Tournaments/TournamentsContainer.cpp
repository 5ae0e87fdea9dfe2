/*
 * Answers lookups over three optional lists. A run id leads to a TournamentSchedule, whose
 * tournament id leads to the definition, and either missing link ends the lookup with an empty
 * result. The const getters hand out copies, while GetTournamentByScheduleID writes into the
 * stored definition.
 */
#include "progression/Tournaments/TournamentsContainer.h"

#include <algorithm>

#include "puzzle/Difficulty/AlgDiff.h"

namespace game {

std::vector<TournamentData>& TournamentsContainer::Tournaments() {
  return tournaments ? *tournaments : tournaments.emplace();
}

std::vector<TournamentSchedule>& TournamentsContainer::Schedule() {
  return schedule ? *schedule : schedule.emplace();
}

std::optional<TournamentSchedule> TournamentsContainer::GetTournamentSchedule(
    const std::string& scheduleID) const {
  if (!schedule) return std::nullopt;
  const auto found = std::ranges::find(*schedule, scheduleID, &TournamentSchedule::Schedule_ID);
  if (found == schedule->end()) return std::nullopt;
  return *found;
}

const TournamentData* TournamentsContainer::FindTournament(const std::string& tournamentID) const {
  if (!tournaments) return nullptr;
  const auto found = std::ranges::find(*tournaments, tournamentID, &TournamentData::ID);
  return found == tournaments->end() ? nullptr : &*found;
}

// The definition holds the run set last: asking for a second run of the same tournament replaces
// the first, also for whoever kept the pointer. The pointer leads into the vector, so adding
// tournaments can invalidate it.
TournamentData* TournamentsContainer::GetTournamentByScheduleID(const std::string& ScheduleID) {
  const auto run = GetTournamentSchedule(ScheduleID);
  if (!run) return nullptr;
  // The cast takes back only the const that FindTournament adds; this method is not const itself.
  auto* tournament = const_cast<TournamentData*>(FindTournament(run->Tournament_ID()));
  if (tournament) tournament->SetSchedule(*run);
  return tournament;
}

std::optional<TournamentData> TournamentsContainer::GetTournamentByScheduleID_Copy(
    const std::string& ScheduleID) const {
  const auto run = GetTournamentSchedule(ScheduleID);
  if (!run) return std::nullopt;
  const TournamentData* tournament = FindTournament(run->Tournament_ID());
  if (!tournament) return std::nullopt;
  TournamentData copy(*tournament);
  copy.SetSchedule(*run);
  return copy;
}

std::optional<TournamentData> TournamentsContainer::GetTournamentByTournamentID_Copy(
    const std::string& tournamendID) const {
  const TournamentData* tournament = FindTournament(tournamendID);
  if (!tournament) return std::nullopt;
  return TournamentData(*tournament);
}

PuzzleParameters TournamentsContainer::GetMatchBlock(const std::string& blockName,
                                                     const std::string& language) const {
  PuzzleParameters recipe;
  // Without recipes this is an empty iterator that must not be compared, hence the test of recipes
  // first in the condition below.
  const auto own = recipes ? std::ranges::find(*recipes, blockName, &PuzzleParameters::Block_Name)
                           : std::vector<PuzzleParameters>::const_iterator{};
  if (recipes && own != recipes->end()) {
    recipe = *own;
  } else {
    // The difficulty data answers its default recipe for a name that it lacks.
    recipe = AlgDiff::GetPuzzleParametersByName(blockName, language);
  }
  // Set on the copy for both sources, so a stored recipe keeps its own language.
  recipe.Language = language;
  return recipe;
}

void TournamentsContainer::ListFields(engine::FieldList& list) {
  list("tournaments", tournaments);
  list("schedule", schedule);
  list("PuzzleParameters", recipes);
}

}  // namespace game
