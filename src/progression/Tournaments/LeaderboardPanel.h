#pragma once

#include <optional>
#include <vector>

#include "engine/objects/Component.h"
#include "screens/Multiplayer/ScoresUI.h"

namespace game {

struct ZelkorUser;

/// The scrolling list of a leaderboard. Its rows are pooled for the life of the screen: a cleared
/// row waits to be handed out again.
class LeaderboardPanel : public engine::Component {
 public:
  /// The height of a row.
  static constexpr int MATCH_HEIGHT = 170;

  /// The row that new ones copy.
  engine::Handle<ScoresUI> scorePrefab;
  /// The rows' parent, which the list moves.
  engine::Handle<engine::Object> scoresParent;
  std::vector<engine::Handle<ScoresUI>> scorePool;

  /// Clears and releases every row in use.
  void ClearData();
  /// A row to fill, shown: the first hidden one of the pool, else a new one.
  ScoresUI& GetScore();
  /// Makes room for `numMatches` rows and scrolls the list up by `userPos` rows.
  void SetScrollPosition(int userPos, int numMatches);
  /// Nothing pays prizes by row yet.
  int GetPrize(int index) const;
  /// Nothing fills the list from users yet.
  void Initialize(const std::vector<ZelkorUser>& users);

  /// The rows in use, in the order they were handed out.
  const std::vector<engine::Handle<ScoresUI>>& Scores() const;

  void ListFields(engine::FieldList& list) override;

 private:
  std::optional<std::vector<engine::Handle<ScoresUI>>> scores;
};

}  // namespace game
