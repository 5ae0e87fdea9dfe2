#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scenes/Template.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"

namespace game {

class MatchData;
class MatchUI;

/// Goes through the matches whose results are being collected: each grows into view in a row of
/// its own, then the next follows; when all are shown the panel waits, goes, and calls back.
class ReclaimMatchesUI : public engine::Component {
 public:
  std::shared_ptr<engine::Template> matchPrefab;
  engine::Handle<engine::Object> matchesParent;
  /// Rows to use again; rows made for the list join it.
  std::vector<engine::Handle<MatchUI>> matchUIPool;
  std::vector<engine::Handle<MatchUI>> matches_InUse;
  static constexpr auto PLUS = "+";
  engine::Handle<engine::Text> scoreText;
  /// Still to show, the next first.
  std::deque<std::shared_ptr<MatchData>> matches;
  int score = 0;
  std::function<void()> CB;

  /// After a match is judged, before the next one.
  static constexpr float kNextAfter = 0.5f;
  /// Once every match is shown, before the panel goes.
  static constexpr float kCloseAfter = 3;

  void Initialize(std::vector<std::shared_ptr<MatchData>> list, std::function<void()> callback);
  /// Counts the score to `target` over `time` seconds, then calls back.
  engine::Task AnimateScore(float time, int target, std::function<void()> callback);
  /// Rows made ahead of need by `PrecreateRows`.
  static constexpr int kPrecreatedRows = 10;
  /// Makes `count` hidden rows ahead of need and counts them as shown, so that the next list
  /// hands them out again.
  void PrecreateRows(int count = kPrecreatedRows);

  void ListFields(engine::FieldList& list) override;

 private:
  void NextMatch();
  void Finish(int list);
  engine::Task Grow(engine::Handle<MatchUI> row, std::shared_ptr<MatchData> match);
  engine::Task NextAfter(float seconds);
  engine::Task CloseAfter(float seconds, int list);
  void Judge(const MatchData& match);
  MatchUI* TakeRow();
  MatchUI* MakeRow();
  void ReleaseRows();
  void ShowScore(int value);

  /// Counts the lists handed in, so that a wait of an earlier one ends nothing.
  int list_ = 0;
};

}  // namespace game
