/*
 * Shows a list of matches one after another in pooled rows and then calls the caller back.
 * Initialize starts a chain in which NextMatch takes a row, Grow scales it up, Judge starts a
 * pause, and NextAfter returns to NextMatch. An empty queue ends the chain with a wait and then
 * Finish. The counter list_ ties that wait to its list, because a new Initialize can come while an
 * old wait is still running.
 */
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {

void ReclaimMatchesUI::Initialize(std::vector<std::shared_ptr<MatchData>> list,
                                  std::function<void()> callback) {
  ++list_;
  // Ends the growing and waiting tasks of the earlier list, which would otherwise take matches
  // from the new queue.
  StopAllTasks();
  CB = std::move(callback);
  Owner().SetActive(true);
  matches.assign(list.begin(), list.end());
  ShowScore(0);
  // ShowScore writes a plus only before numbers above zero, so the opening "+0" is written here.
  if (scoreText) scoreText->text = std::string(PLUS) + "0";
  ReleaseRows();
  NextMatch();
}

void ReclaimMatchesUI::NextMatch() {
  if (matches.empty()) {
    // The time system's wait goes on whatever happens to this panel, so it finds the panel again
    // and checks that the list is still the one it waited for.
    const engine::Handle<ReclaimMatchesUI> self(this);
    const int list = list_;
    const auto finish = [self, list] {
      if (self) self->Finish(list);
    };
    if (const auto time = TimeSystem::i()) {
      time->WaitFor(kCloseAfter, finish);
    } else {
      Start(CloseAfter(kCloseAfter, list));
    }
    return;
  }
  MatchUI* row = TakeRow();
  const auto match = matches.front();
  matches.pop_front();
  // Without a row the match is dropped and the next one tried, so even a missing prefab leads to
  // the closing wait and the callback.
  if (!row) {
    NextMatch();
    return;
  }
  row->Initialize(match);
  Start(Grow(engine::Handle<MatchUI>(row), match));
}

void ReclaimMatchesUI::Finish(int list) {
  if (list != list_) return;
  ReleaseRows();
  // Once: the caller may hand in the next list from here.
  if (const auto callback = std::exchange(CB, nullptr)) callback();
  // Compared again because the callback may have called Initialize; the panel then belongs to the
  // new list and must stay visible.
  if (list == list_) Owner().SetActive(false);
}

engine::Task ReclaimMatchesUI::Grow(engine::Handle<MatchUI> row, std::shared_ptr<MatchData> match) {
  float timer = 0;
  while (timer < 1) {
    if (row) row->GetRectTransform().scale = engine::Vec2{timer, timer};
    co_await engine::NextFrame();
    // Four units a second make the growth last about a quarter of a second: a frame of 0.05 s adds
    // 0.2 to the scale.
    timer += 4 * engine::Time::Delta();
  }
  // The loop ends without drawing the last step, so the full size is set here.
  if (row) row->GetRectTransform().scale = engine::Vec2{1, 1};
  Judge(*match);
}

void ReclaimMatchesUI::Judge(const MatchData&) {
  // Won, lost or drawn, the list moves on at the same pace.
  Start(NextAfter(kNextAfter));
}

engine::Task ReclaimMatchesUI::CloseAfter(float seconds, int list) {
  co_await engine::Seconds(seconds);
  Finish(list);
}

engine::Task ReclaimMatchesUI::NextAfter(float seconds) {
  co_await engine::Seconds(seconds);
  NextMatch();
}

MatchUI* ReclaimMatchesUI::TakeRow() {
  for (const auto& row : matchUIPool) {
    if (row && !row->Owner().IsActive()) {
      // Activated at once, so that the next call does not take the same row for a free one.
      row->Owner().SetActive(true);
      matches_InUse.push_back(row);
      return row.Get();
    }
  }
  MatchUI* row = MakeRow();
  if (!row) return nullptr;
  row->Owner().SetActive(true);
  matches_InUse.emplace_back(row);
  return row;
}

MatchUI* ReclaimMatchesUI::MakeRow() {
  if (!matchPrefab) return nullptr;
  engine::Object& copy = matchPrefab->Root().Copy(matchesParent ? matchesParent.Get() : &Owner());
  MatchUI* row = copy.Get<MatchUI>();
  if (!row) {
    // A copy without a MatchUI could not be used or found again through the pool, so it is
    // destroyed.
    copy.Destroy();
    return nullptr;
  }
  matchUIPool.emplace_back(row);
  return row;
}

void ReclaimMatchesUI::PrecreateRows(int count) {
  for (int i = 0; i < count; ++i) {
    MatchUI* row = MakeRow();
    if (!row) return;
    row->Clear();
    matches_InUse.emplace_back(row);
  }
}

void ReclaimMatchesUI::ReleaseRows() {
  for (const auto& row : matches_InUse) {
    if (row) row->Clear();
  }
  matches_InUse.clear();
}

engine::Task ReclaimMatchesUI::AnimateScore(float time, int target,
                                            std::function<void()> callback) {
  // The target is a total, not an amount to add. From 10 to 30 over 2 seconds, 0.6 seconds in, 0.3
  // of the change of 20 is 6, so 16 is shown.
  const int start = score;
  const int change = target - start;
  float elapsed = 0;
  while (elapsed < time && change != 0) {
    elapsed += engine::Time::Delta();
    const int value =
        start + static_cast<int>(std::nearbyint(elapsed / time * static_cast<float>(change)));
    if (value == target) break;
    ShowScore(value);
    co_await engine::NextFrame();
  }
  // Reached also when there is no change or no time to count over, so the target is shown and the
  // callback runs in those cases too.
  ShowScore(target);
  if (callback) callback();
}

void ReclaimMatchesUI::ShowScore(int value) {
  score = value;
  if (scoreText) scoreText->text = value > 0 ? PLUS + std::to_string(value) : std::to_string(value);
}

void ReclaimMatchesUI::ListFields(engine::FieldList& list) {
  list("matchPrefab", matchPrefab);
  list("matchesParent", matchesParent);
  list("matchUIPool", matchUIPool);
  list("scoreText", scoreText);
}

}  // namespace game
