/*
 * Builds the record of a match and answers questions about it. The time of the last change is
 * stored as a UTC tick count, while callers give and receive local readings. The constructor and
 * SetLastUpdate convert one way and LastUpdate the other, so both directions must keep the same
 * epoch and tick size.
 */
#include "GameFlow/Multiplayer/MatchData.h"

#include <chrono>

namespace game {

namespace {

/// 1601-01-01 00:00:00 UTC, where file times start.
constexpr engine::Instant kFileTimeEpoch = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

std::int64_t ToFileTime(const DateTime& localTime) {
  // One second after the epoch gives 10,000,000.
  return (localTime.ToInstant() - kFileTimeEpoch).count();
}

}  // namespace

MatchData::MatchData(std::string uid, std::string lang, std::shared_ptr<ZelkorUser> opponent,
                     std::shared_ptr<std::vector<std::string>> puzzleSignatures, MatchState state,
                     bool isPlayable)
    : uid(std::move(uid)),
      opponent(std::move(opponent)),
      puzzleSignatures(std::move(puzzleSignatures)),
      state(state),
      opponentState(state),
      lastUpdate(ToFileTime(DateTime::Now())),
      isPlayable(isPlayable),
      lang(std::move(lang)) {}

bool MatchData::hasOpponent() const { return opponent && !opponent->UserId.empty(); }

std::int64_t MatchData::NumLevels() const {
  return puzzleSignatures ? static_cast<std::int64_t>(puzzleSignatures->size()) : 0;
}

DateTime MatchData::LastUpdate() const {
  return DateTime::LocalAt(kFileTimeEpoch + engine::Ticks(lastUpdate));
}

void MatchData::SetLastUpdate(DateTime localTime) { lastUpdate = ToFileTime(localTime); }

bool MatchData::isMatchGrey() const {
  // One condition is enough. With a known opponent, COMPLETED against CLAIMED is grey only while
  // isPlayable is set.
  return !hasOpponent() || state == MatchState::OPEN || opponentState == MatchState::OPEN ||
         isPlayable;
}

void MatchData::ListFields(engine::FieldList& list) {
  list("uid", uid);
  list("opponent", opponent);
  list("puzzleSignatures", puzzleSignatures);
  list("state", state);
  list("opponentState", opponentState);
  list("score", score);
  list("lastUpdate", lastUpdate);
  list("isPlayable", isPlayable);
  list("lang", lang);
}

}  // namespace game
