#pragma once

#include <string>

#include "progression/Tournaments/TournamentSchedule.h"

namespace game {

/// What a tournament is, whenever it runs.
struct TournamentData {
  std::string ID;
  std::string Title;
  /// Amounts of `Currency` from the first place down, with commas between.
  std::string prizes;
  std::string Currency;
  std::string EventID;
  std::string LevelsDiffBlocks;
  int PlayersPerPage = 0;
  /// The points for a word, a second, a hidden word and a won match, with commas between.
  std::string score;
  /// Not stored: a look-up fills it in.
  TournamentSchedule Schedule;

  void ListFields(engine::FieldList& list) {
    list("id", ID);
    list("title", Title);
    list("prizes", prizes);
    list("currency", Currency);
    list("eventID", EventID);
    list("levelsDiffBlocks", LevelsDiffBlocks);
    list("playersPerPage", PlayersPerPage);
    list("score", score);
  }
};

}  // namespace game
