/*
 * Keeps a tournament's number lists as text and parses them on first use. Prizes and Weights store
 * the result in mutable members, so later calls return it without parsing. Copies take the text
 * and the run but not the parsed numbers.
 */
#include "progression/Tournaments/TournamentData.h"

#include <cstddef>

#include "core/Extensions/Texts.h"
#include "engine/base/Numbers.h"

namespace game {

TournamentData::TournamentData(const TournamentData& other)
    : id(other.id),
      title(other.title),
      prizes(other.prizes),
      currency(other.currency),
      eventID(other.eventID),
      levelsDiffBlocks(other.levelsDiffBlocks),
      playersPerPage(other.playersPerPage),
      score(other.score),
      schedule(other.schedule) {}

TournamentData& TournamentData::operator=(const TournamentData& other) {
  id = other.id;
  title = other.title;
  prizes = other.prizes;
  currency = other.currency;
  eventID = other.eventID;
  levelsDiffBlocks = other.levelsDiffBlocks;
  playersPerPage = other.playersPerPage;
  score = other.score;
  schedule = other.schedule;
  // These belong to the text just replaced; kept, they would answer for the old tournament.
  // References from an earlier Prizes call end here.
  prizesParsed_.reset();
  weightsParsed_.reset();
  return *this;
}

const std::vector<int>& TournamentData::Prizes() const {
  if (!prizesParsed_) {
    prizesParsed_.emplace();
    for (const std::string& piece : Extensions::Split(prizes, ',')) {
      // A skipped piece moves the later ones up: "10,x,5" gives 10 and 5, so 5 becomes the second
      // prize.
      if (const auto amount = engine::ParseNumber<int>(piece)) prizesParsed_->push_back(*amount);
    }
  }
  return *prizesParsed_;
}

const std::array<int, 4>& TournamentData::Weights() const {
  if (!weightsParsed_) {
    weightsParsed_.emplace();
    weightsParsed_->fill(0);
    const auto pieces = Extensions::Split(score, ',');
    // Places are kept here, unlike in Prizes: "5,x,3" gives 5, 0, 3, 0. Pieces after the fourth
    // are ignored.
    for (std::size_t i = 0; i < pieces.size() && i < weightsParsed_->size(); ++i) {
      (*weightsParsed_)[i] = engine::ParseNumber<int>(pieces[i]).value_or(0);
    }
  }
  return *weightsParsed_;
}

// `schedule` is not listed; it is set through SetSchedule.
void TournamentData::ListFields(engine::FieldList& list) {
  list("id", id);
  list("title", title);
  list("prizes", prizes);
  list("currency", currency);
  list("eventID", eventID);
  list("levelsDiffBlocks", levelsDiffBlocks);
  list("playersPerPage", playersPerPage);
  list("score", score);
}

}  // namespace game
