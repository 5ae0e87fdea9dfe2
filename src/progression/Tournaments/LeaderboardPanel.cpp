/*
 * Fills a scrolling list from pooled rows. GetScore hands out a hidden row or copies the prefab,
 * and ClearData empties the list in use for the next fill. An inactive object marks its row as
 * free, so hiding a row also offers it for reuse.
 */
#include "progression/Tournaments/LeaderboardPanel.h"

#include <stdexcept>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void LeaderboardPanel::ClearData() {
  if (!scores) scores.emplace();
  for (const auto& row : *scores) {
    if (row) row->Clear();
  }
  // Only the list in use is emptied; the rows stay in `scorePool`.
  scores->clear();
}

ScoresUI& LeaderboardPanel::GetScore() {
  if (!scores) scores.emplace();
  for (const auto& row : scorePool) {
    if (row && !row->Owner().IsActive()) {
      scores->push_back(row);
      row->Owner().SetActive(true);
      return *row;
    }
  }
  if (!scorePrefab) throw std::logic_error("The leaderboard has no row to copy: set scorePrefab");
  ScoresUI& made = engine::CopyOf(*scorePrefab, scoresParent.Get());
  made.Owner().name = "Row";
  // Entered in both lists: the pool for later reuse, `scores` for the current fill.
  scorePool.emplace_back(made);
  scores->emplace_back(made);
  made.Owner().SetActive(true);
  return made;
}

void LeaderboardPanel::SetScrollPosition(int userPos, int numMatches) {
  if (!scoresParent) return;
  engine::Transform& rows = scoresParent->transform;
  // Ten matches make the list 1700 high, and a userPos of 3 moves it by 510.
  rows.SetExtent(engine::Axis::Y, static_cast<float>(numMatches * MATCH_HEIGHT));
  rows.position = {0, static_cast<float>(userPos * MATCH_HEIGHT)};
}

int LeaderboardPanel::GetPrize(int) const { return 0; }

void LeaderboardPanel::Initialize(const std::vector<ZelkorUser>&) {}

const std::vector<engine::Handle<ScoresUI>>& LeaderboardPanel::Scores() const {
  // Static, so that the returned reference stays valid when there is no list yet.
  static const std::vector<engine::Handle<ScoresUI>> kNone;
  return scores ? *scores : kNone;
}

void LeaderboardPanel::ListFields(engine::FieldList& list) {
  list("scorePrefab", scorePrefab);
  list("scoresParent", scoresParent);
  list("scorePool", scorePool);
}

}  // namespace game
