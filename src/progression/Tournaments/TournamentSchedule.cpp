/*
 * Keeps the start and end of a tournament's run as text and turns them into dates on request.
 * InitDate and EndDate parse anew on each call, and text that does not read gives a default
 * DateTime and a logged error.
 */
#include "progression/Tournaments/TournamentSchedule.h"

#include "core/Time/DateText.h"
#include "core/Trace.h"

namespace game {

namespace {

DateTime ParseScheduleDate(const std::string& text, const char* which,
                           const TournamentSchedule& schedule) {
  if (const auto parsed = ParseDateText(text)) return *parsed;
  // Names both ids and the raw text, so that the entry at fault can be found. It is logged on each
  // failed read, not once.
  Trace::LogError(std::string("Error de Formato en la Fecha ") + which +
                  " del Schedule ID: " + schedule.Schedule_ID() +
                  "(para el torneo : " + schedule.Tournament_ID() + ") string: " + text +
                  " Error: the text is no date of the form " + TournamentSchedule::DATE_PARSED);
  return {};
}

}  // namespace

// Nothing is checked here; a bad date shows only when it is first read.
TournamentSchedule::TournamentSchedule(std::string scheduleid, std::string tournamentid,
                                       std::string start, std::string end)
    : schedule_id(std::move(scheduleid)),
      tournament_id(std::move(tournamentid)),
      initDate(std::move(start)),
      endDate(std::move(end)) {}

DateTime TournamentSchedule::InitDate() const {
  return ParseScheduleDate(initDate, "inicial", *this);
}

DateTime TournamentSchedule::EndDate() const { return ParseScheduleDate(endDate, "final", *this); }

void TournamentSchedule::ListFields(engine::FieldList& list) {
  list("schedule_id", schedule_id);
  list("tournament_id", tournament_id);
  list("initDate", initDate);
  list("endDate", endDate);
}

}  // namespace game
