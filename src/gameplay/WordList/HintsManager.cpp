/*
 * Lays the word list out in pooled columns of a fixed number of words. Initialising stores the
 * words and starts a task that measures the column width, builds the columns and then evens the
 * entry heights. A correctly written word releases the columns and rebuilds them from the stored
 * words at the same width. The width is static, so all instances share the last one measured.
 */
#include "gameplay/WordList/HintsManager.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/LinePool.h"
#include "gameplay/WordList/UIWord.h"

namespace game {

void HintsManager::OnEnabled() {
  WordListPanel::OnEnabled();
  Start(EdgeFade());
}

void HintsManager::initialize(const GEvent_Game_HintsManager_Initialize& info) {
  myWords = info.Words;
  SetScrollPosition(engine::Axis::X, 0);
  Start(FirstLayout());
}

engine::Task HintsManager::FirstLayout() {
  co_await engine::EndOfFrame();
  const engine::Object* parent = UIColumn_transform ? UIColumn_transform->Parent() : nullptr;
  if (parent) {
    // A parent 1000 wide with the defaults gives 1000 * 0.9 / 3 = 300. The lower bound of 1
    // prevents a division by zero, and without a parent the earlier width stays.
    columnWidth = parent->transform.Width() * Adjust_sub_factor /
                  static_cast<float>(std::max(Adjust_to_columns, 1));
  }
  UpdateAllPanel(myWords, columnWidth, true);
}

void HintsManager::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words) {
  UpdateAllPanel(words, columnWidth, false);
}

void HintsManager::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words, float width,
                                  bool init) {
  if (ScrollBarGO) ScrollBarGO->SetActive(words.size() > 9);
  // This forgets the pointers but releases no column; that is the work of DestroyAllColumns.
  myActiveColumns.clear();
  const std::size_t perColumn = static_cast<std::size_t>(std::max(Words_per_Column, 1));
  // With 7 words and 3 per column the ranges are 0-3, 3-6 and 6-7, the last one short.
  for (std::size_t first = 0; first < words.size(); first += perColumn) {
    UIColumn* column = SpawnUIColumn();
    if (!column) return;
    const auto end =
        words.begin() + static_cast<std::ptrdiff_t>(std::min(first + perColumn, words.size()));
    column->Initialize({words.begin() + static_cast<std::ptrdiff_t>(first), end}, width);
    myActiveColumns.push_back(column);
  }
  if (init) Start(EqualiseHeights());
}

// Gives the entries one preferred height, the smallest measured but at most 150: heights of 60, 48
// and 55 all become 48. The minimum has to be known before it is applied, hence two loops.
engine::Task HintsManager::EqualiseHeights() {
  engine::Layout::Update(Owner().Root());
  co_await engine::NextFrame();
  float height = 150;
  for (UIColumn* column : myActiveColumns) {
    for (UIWord* entry : column->UsedWords.value_or(std::vector<UIWord*>{})) {
      if (entry->TextRT) height = std::min(height, entry->TextRT->transform.Height());
    }
  }
  for (UIColumn* column : myActiveColumns) {
    for (UIWord* entry : column->UsedWords.value_or(std::vector<UIWord*>{})) {
      if (entry->TextLE) entry->TextLE->preferredHeight = height;
    }
  }
}

void HintsManager::wordwritten_listener(const GEvent_Data_WordWritten& info) {
  if (!info.isCorrect) return;
  // Must come before the rebuild, since UpdateAllPanel only spawns.
  DestroyAllColumns();
  UpdateAllPanel(myWords, columnWidth, false);
}

UIColumn* HintsManager::SpawnUIColumn() {
  return LinePool::Spawn(UIColumn_original, UIColumn_pool, UIColumn_transform.Get());
}

void HintsManager::DestroyColumns(UIColumn& line) const { LinePool::Destroy(line); }

void HintsManager::DestroyAllColumns() { LinePool::DestroyAll(UIColumn_pool); }

void HintsManager::ListFields(engine::FieldList& list) {
  ScrolledWordListPanel::ListFields(list);
  list("UIColumn_original", UIColumn_original);
  list("UIColumn_transform", UIColumn_transform);
  list("Words_per_Column", Words_per_Column);
  list("Adjust_to_columns", Adjust_to_columns);
  list("Adjust_sub_factor", Adjust_sub_factor);
}

}  // namespace game
