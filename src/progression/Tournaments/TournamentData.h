#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "progression/Tournaments/TournamentSchedule.h"

namespace game {

/// What a tournament is, whenever it runs. A look-up of the container gives it the run that it
/// describes.
class TournamentData {
 public:
  static constexpr auto DATE_PARSED = TournamentSchedule::DATE_PARSED;

  TournamentData() = default;
  /// Takes the run and every stored field; the numbers are read again on first use.
  TournamentData(const TournamentData& other);
  TournamentData& operator=(const TournamentData& other);

  void SetSchedule(TournamentSchedule value) { schedule = std::move(value); }
  const TournamentSchedule& Schedule() const { return schedule; }

  const std::string& ID() const { return id; }
  /// The run's id and the tournament's, as "spring_weekly".
  std::string FullID() const { return schedule.Schedule_ID() + "_" + id; }
  const std::string& Title() const { return title; }
  DateTime InitDate() const { return schedule.InitDate(); }
  DateTime EndDate() const { return schedule.EndDate(); }
  /// The amounts by final position, from the first; pieces that are no number are left out.
  const std::vector<int>& Prizes() const;
  const std::string& Currency() const { return currency; }
  const std::string& EventID() const { return eventID; }
  void SetEventID(std::string value) { eventID = std::move(value); }
  const std::string& LevelsDiffBlocks() const { return levelsDiffBlocks; }
  int PlayersPerPage() const { return playersPerPage; }
  /// The weights of the score; a missing or unreadable one is 0.
  int ScorePerWord() const { return Weights()[0]; }
  int ScorePerSecond() const { return Weights()[1]; }
  int ScorePerHidden() const { return Weights()[2]; }
  int ScorePerMatchWin() const { return Weights()[3]; }

  void ListFields(engine::FieldList& list);

 private:
  const std::array<int, 4>& Weights() const;

  std::string id;
  std::string title;
  /// Amounts of `currency`, with commas between.
  std::string prizes;
  std::string currency;
  /// One of TournamentsEventIDs.
  std::string eventID;
  /// Read by nothing yet.
  std::string levelsDiffBlocks;
  std::int32_t playersPerPage = 0;
  /// The points for a word, a second, a hidden word and a won match, with commas between.
  std::string score;

  TournamentSchedule schedule;
  mutable std::optional<std::vector<int>> prizesParsed_;
  mutable std::optional<std::array<int, 4>> weightsParsed_;
};

}  // namespace game
