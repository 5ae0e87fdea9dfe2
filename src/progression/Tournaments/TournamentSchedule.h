#pragma once

#include <string>

#include "engine/records/Record.h"

namespace game {

/// One run of a tournament.
struct TournamentSchedule {
  std::string Schedule_ID;
  std::string Tournament_ID;
  /// In the form that ParseDateText reads.
  std::string InitDateRaw;
  std::string EndDateRaw;

  void ListFields(engine::FieldList& list) {
    list("schedule_id", Schedule_ID);
    list("tournament_id", Tournament_ID);
    list("initDate", InitDateRaw);
    list("endDate", EndDateRaw);
  }
};

}  // namespace game
