#pragma once

#include <string>

#include "core/Time/DateTime.h"
#include "engine/records/Record.h"

namespace game {

/// One run of a tournament: which one runs, from when to when.
class TournamentSchedule {
 public:
  /// The form of both dates: day and month of two digits, a 24-hour clock.
  static constexpr auto DATE_PARSED = "dd/MM/yyyy HH:mm:ss";

  TournamentSchedule() = default;
  TournamentSchedule(std::string scheduleid, std::string tournamentid, std::string start,
                     std::string end);

  const std::string& Schedule_ID() const { return schedule_id; }
  const std::string& Tournament_ID() const { return tournament_id; }
  const std::string& InitDateRaw() const { return initDate; }
  const std::string& EndDateRaw() const { return endDate; }
  /// The dates as readings of no kind. A text of another form gives 0001-01-01 00:00:00, and an
  /// error that names the run, the tournament and the text.
  DateTime InitDate() const;
  DateTime EndDate() const;

  void ListFields(engine::FieldList& list);

 private:
  std::string schedule_id;
  std::string tournament_id;
  std::string initDate;
  std::string endDate;
};

}  // namespace game
