#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Time/DateTime.h"
#include "engine/records/Record.h"
#include "services/User/ZelkorUser.h"

namespace game {

/// Where one side of a match stands. Saves hold the numbers.
enum class MatchState : std::int32_t { OPEN = 0, COMPLETED = 1, CLAIMED = 2 };

inline engine::EnumNames<MatchState> NamesOf(MatchState) {
  using enum MatchState;
  return {{"OPEN", OPEN}, {"COMPLETED", COMPLETED}, {"CLAIMED", CLAIMED}};
}

/// The two scores of a match.
struct MatchScore {
  std::int32_t user = 0;
  std::int32_t opponent = 0;

  /// "user", then "opponent": the form in which the match service takes a score pair.
  std::vector<std::pair<std::string, std::int32_t>> Serialized() const {
    return {{"user", user}, {"opponent", opponent}};
  }

  void ListFields(engine::FieldList& list) {
    list("user", user);
    list("opponent", opponent);
  }
};

/// One match against one opponent, a puzzle per stage, as the match service hands it over.
class MatchData {
 public:
  /// Held for the service's date texts.
  static constexpr auto DATE_FORMAT = "dd/MM/yyyy HH:mm:ss";

  MatchData() = default;
  /// Both sides start in `state`, the score at nothing to nothing, last changed now.
  MatchData(std::string uid, std::string lang, std::shared_ptr<ZelkorUser> opponent,
            std::shared_ptr<std::vector<std::string>> puzzleSignatures, MatchState state,
            bool isPlayable);

  const std::string& ID() const { return uid; }
  const std::string& Lang() const { return lang; }
  /// May be null.
  const std::shared_ptr<ZelkorUser>& Opponent() const { return opponent; }
  /// May be null.
  const std::shared_ptr<std::vector<std::string>>& PuzzleSignatures() const {
    return puzzleSignatures;
  }
  MatchState State() const { return state; }
  MatchState OpponentState() const { return opponentState; }
  MatchScore Score() const { return score; }
  bool IsPlayable() const { return isPlayable; }

  /// The opponent is known: present, with a user id.
  bool hasOpponent() const;
  std::int64_t NumLevels() const;
  std::int64_t StateOrdinal() const { return static_cast<std::int64_t>(state); }
  std::int64_t OpponentStateOrdinal() const { return static_cast<std::int64_t>(opponentState); }
  /// As a local reading.
  DateTime LastUpdate() const;
  void SetLastUpdate(DateTime localTime);

  void SetOpponent(std::shared_ptr<ZelkorUser> user) { opponent = std::move(user); }
  void SetUserScore(int value) { score.user = value; }
  void SetOpponentScore(int value) { score.opponent = value; }
  void SetState(MatchState value) { state = value; }
  void SetOpponentState(MatchState value) { opponentState = value; }
  void SetPlayable(bool value) { isPlayable = value; }

  /// Shares the opponent and the signatures with this one.
  std::shared_ptr<MatchData> Clone() const { return std::make_shared<MatchData>(*this); }

  /// Shown without a winner: no known opponent, either side still open, or a stage left to play.
  bool isMatchGrey() const;

  void ListFields(engine::FieldList& list);

 private:
  std::string uid;
  std::shared_ptr<ZelkorUser> opponent;
  std::shared_ptr<std::vector<std::string>> puzzleSignatures;
  MatchState state = MatchState::OPEN;
  MatchState opponentState = MatchState::OPEN;
  MatchScore score;
  /// 100-nanosecond ticks since 1601-01-01 UTC.
  std::int64_t lastUpdate = 0;
  bool isPlayable = false;
  std::string lang;
};

}  // namespace game
