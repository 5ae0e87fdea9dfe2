/*
 * Fills the word list entry by entry, measuring the real layout after each one to decide where the
 * next goes. A game start stores the words and waits for the end of the frame, so that row height
 * and wrap width come from the container's parent. A correct word releases the rows and lays the
 * same words out again with those measures. The measures and the done flag are static, so they
 * outlive one layout and are not tied to one panel.
 */
#include "gameplay/WordList/HintsManager_NewLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LineGroup.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/LinePool.h"
#include "gameplay/WordList/UIWord.h"

namespace game {

void HintsManager_NewLayout::initialize(const GEvent_Game_HintsManager_Initialize& info) {
  myWords = info.Words;
  Initialized = false;
  SetScrollPosition(ScrollAxis(), 0);
  Start(FirstLayout());
}

engine::Task HintsManager_NewLayout::FirstLayout() {
  co_await engine::EndOfFrame();
  if (const engine::Object* parent = UIColumn_transform ? UIColumn_transform->Parent() : nullptr) {
    // With a parent 400 high, a factor of 0.9 and 4 rows, a row is 400 * 0.9 / 4 = 90 high.
    // Without a parent the last measures stay, and a row count below 1 is taken as 1, which keeps
    // the division defined.
    maxRowWidth = parent->transform.Width() * AdjustWidth_sub_factor;
    rowHeight = parent->transform.Height() * AdjustHeight_sub_factor /
                static_cast<float>(std::max(Adjust_to_rows, 1));
  }
  UpdateAllPanel(myWords, rowHeight);
  SetScrollPosition(ScrollAxis(), 0);
}

void HintsManager_NewLayout::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words) {
  UpdateAllPanel(words, rowHeight);
}

// Rows already shown are not released here, so a repeated layout calls DestroyAllColumns first, as
// wordwritten_listener does.
void HintsManager_NewLayout::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words,
                                            float height) {
  Start(RowLayout(words, height));
}

engine::Task HintsManager_NewLayout::RowLayout(std::vector<std::shared_ptr<Word>> words,
                                               float height) {
  const int extraRows = words.size() < 7 ? 1 : 2;
  myActiveRows.clear();
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return engine::utf8::Length(a->value) > engine::utf8::Length(b->value);
  });
  // Being stable, this second sort keeps the longest-first order inside each group: a found word
  // of 8 letters and unfound ones of 5 and 7 end up as 7, 5, 8.
  std::stable_sort(words.begin(), words.end(),
                   [](const auto& a, const auto& b) { return !a->Found && b->Found; });
  const auto relayout = [this] { engine::Layout::Update(Owner().Root()); };

  UIColumn* current = SpawnUIColumn();
  if (!current) co_return;
  if (IsHorizontal) {
    myActiveRows.push_back(current);
    for (int k = 0; k < extraRows; ++k) {
      if (UIColumn* row = SpawnUIColumn()) myActiveRows.push_back(row);
    }
  }
  std::size_t next = 0;
  // A word that wraps uses two steps, one in the full row and one in the fresh row, so the limit
  // counts attempts and not words.
  for (int steps = 0; steps < 1000 && next < words.size(); ++steps) {
    const auto& word = words[next];
    UIWord& entry = current->AddWord(word, false, false, word->value);
    relayout();
    if (IsHorizontal) {
      // The next word goes to the narrowest row, the first of them on a tie, which keeps the rows
      // about even in width.
      current = *std::min_element(
          myActiveRows.begin(), myActiveRows.end(),
          [](const UIColumn* a, const UIColumn* b) { return a->GetWidth() < b->GetWidth(); });
      ++next;
    } else if (current->GetWidth() > maxRowWidth && current->AmountOfWords() > 1) {
      // The word goes on to a fresh row. One alone in its row stays there, however wide, or it
      // would meet the same width in every fresh row and the words after it would get no entry.
      entry.Owner().SetActive(false);
      // The hidden entry must leave the list too, or AmountOfWords would still count it.
      if (current->UsedWords) std::erase(*current->UsedWords, &entry);
      myActiveRows.push_back(current);
      current = SpawnUIColumn();
      if (!current) co_return;
    } else {
      ++next;
    }
  }
  // Stacked rows enter the list when they are full, so the last one is still out of it; sideways
  // rows are all in already.
  if (std::find(myActiveRows.begin(), myActiveRows.end(), current) == myActiveRows.end()) {
    myActiveRows.push_back(current);
  }
  for (UIColumn* row : myActiveRows) row->myRT().SetExtent(engine::Axis::Y, height);
  relayout();

  if (SR && SR->content) {
    if (IsHorizontal && SR->horizontalBar) {
      float widest = 0;
      for (const UIColumn* row : myActiveRows) widest = std::max(widest, row->GetWidth());
      SetScrollBar(widest > SR->Viewport().transform.Width());
    } else if (!IsHorizontal && SR->verticalBar) {
      // Five rows of 90 take 450, so a content 400 high shows the bar.
      SetScrollBar(height * static_cast<float>(myActiveRows.size()) >
                   SR->content->transform.Height());
    }
  }
  Initialized = true;
  co_await engine::NextFrame();
}

void HintsManager_NewLayout::SetScrollBar(bool needed) {
  if (ScrollBarGO) ScrollBarGO->SetActive(needed);
  if (needed) SetScrollPosition(ScrollAxis(), 0);
  // Rows that scroll sideways leave room below them for the bar.
  if (IsHorizontal && SR && SR->content) {
    if (auto* rows = SR->content->Get<engine::VerticalGroup>())
      rows->padding.bottom = needed ? 20 : 0;
  }
}

void HintsManager_NewLayout::wordwritten_listener(const GEvent_Data_WordWritten& info) {
  if (!info.isCorrect) return;
  // Releasing comes first, so that the new layout finds these lines hidden and takes them again
  // instead of making more.
  DestroyAllColumns();
  UpdateAllPanel(myWords, rowHeight);
}

UIColumn* HintsManager_NewLayout::SpawnUIColumn() {
  return LinePool::Spawn(UIColumn_original, UIColumn_pool, UIColumn_transform.Get());
}

void HintsManager_NewLayout::DestroyColumns(UIColumn& line) const { LinePool::Destroy(line); }

void HintsManager_NewLayout::DestroyAllColumns() { LinePool::DestroyAll(UIColumn_pool); }

void HintsManager_NewLayout::ListFields(engine::FieldList& list) {
  ScrolledWordListPanel::ListFields(list);
  list("UIColumn_original", UIColumn_original);
  list("UIColumn_transform", UIColumn_transform);
  list("Adjust_to_rows", Adjust_to_rows);
  list("AdjustHeight_sub_factor", AdjustHeight_sub_factor);
  list("AdjustWidth_sub_factor", AdjustWidth_sub_factor);
  list("IsHorizontal", IsHorizontal);
}

}  // namespace game
