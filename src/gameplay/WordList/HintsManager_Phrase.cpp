/*
 * Lays a phrase out word by word, waiting a frame after each entry, and wraps to a fresh row when
 * the measured width passes the limit. The phrase event stores the words and the text, the end of
 * the frame supplies the measures, and a coroutine then places the entries. Each piece of the
 * phrase is paired with a puzzle word not used yet, or becomes a plain dummy entry. The event of a
 * normal game switches the panel off instead.
 */
#include "gameplay/WordList/HintsManager_Phrase.h"

#include <algorithm>

#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/HintsManager_LayoutAlgorythm.h"
#include "gameplay/WordList/LinePool.h"
#include "gameplay/WordList/UIWord.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

namespace game {

void HintsManager_Phrase::initialize(const GEvent_Game_HintsManager_Initialize&) {
  StopPhraseListening();
  Owner().SetActive(false);
}

void HintsManager_Phrase::initialize(const GEvent_Game_HintsManagerPhrase_Initialize& info) {
  myWords = info.Words;
  fullPhrase = info.FullPhrase;
  Initialized = false;
  SetScrollPosition(engine::Axis::Y, 0);
  Start(MeasureThenLayout());
}

engine::Task HintsManager_Phrase::MeasureThenLayout() {
  co_await engine::EndOfFrame();
  if (const engine::Object* parent = UIColumn_transform ? UIColumn_transform->Parent() : nullptr) {
    maxRowWidth = parent->transform.Width() * AdjustWidth_sub_factor;
    rowHeight = parent->transform.Height() * AdjustHeight_sub_factor /
                static_cast<float>(std::max(Adjust_to_rows, 1));
  }
  UpdateAllPanel(myWords, fullPhrase, rowHeight);
}

void HintsManager_Phrase::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words,
                                         const std::string& phrase) {
  UpdateAllPanel(words, phrase, rowHeight);
}

void HintsManager_Phrase::UpdateAllPanel(const std::vector<std::shared_ptr<Word>>& words,
                                         const std::string& phrase, float) {
  // The count is of puzzle words, not of the words in the phrase: 9 leave the bar off, 10 turn it
  // on.
  if (ScrollBarGO) ScrollBarGO->SetActive(words.size() > 9);
  Start(PhraseTask(words, phrase));
}

// The arguments are copies because the task runs on over many frames, when the caller's references
// may be gone.
engine::Task HintsManager_Phrase::PhraseTask(std::vector<std::shared_ptr<Word>> words,
                                             std::string phrase) {
  myActiveRows.clear();
  const std::vector<std::string> texts = NO_DBREADER::SplitPhrase(phrase, false);
  // Each puzzle word is used once: if the phrase has a text twice and `words` holds it once, the
  // first gets the underlined entry and the second is plain text.
  std::vector<std::shared_ptr<Word>> search = words;
  std::size_t index = 0;
  UIColumn* row = SpawnUIColumn();
  if (!row) co_return;
  // Outlives a wrap, because the match has already left `search` and a second lookup could turn
  // the word into plain text.
  std::shared_ptr<Word> pending;
  bool pendingIsSearchWord = false;
  for (int step = 0; step < kMaxSteps && index < texts.size(); ++step) {
    const std::string& text = texts[index];
    if (!pending) {
      const auto match = std::ranges::find_if(
          search, [&](const auto& word) { return checkWordValue(word->value, text); });
      pendingIsSearchWord = match != search.end();
      if (pendingIsSearchWord) {
        pending = *match;
        search.erase(match);
      } else {
        pending = std::make_shared<Word>(text, 0);
      }
    }
    UIWord& entry = row->AddWord(pending, pendingIsSearchWord, !pendingIsSearchWord, text);
    // The width is read a frame later, once the row has taken in the new entry.
    co_await engine::NextFrame();
    const bool alone = row->AmountOfWords() == 1;
    if (row->GetWidth() > maxRowWidth && !alone) {
      // It goes to a fresh row, and is placed again there at the next step.
      if (row->UsedWords) std::erase(*row->UsedWords, &entry);
      entry.Owner().SetActive(false);
      myActiveRows.push_back(row);
      row = SpawnUIColumn();
      if (!row) co_return;
      continue;
    }
    // A word wider than a row on its own keeps that row to itself, and the layout goes on.
    pending = nullptr;
    ++index;
    // With a limit of 800, a lone word 900 wide keeps its row and the next word opens another;
    // after the last word no empty row is added.
    if (alone && row->GetWidth() > maxRowWidth && index < texts.size()) {
      myActiveRows.push_back(row);
      row = SpawnUIColumn();
      if (!row) co_return;
    }
  }
  // A row joins the list only when it is closed, so ActiveLines is incomplete until this point.
  myActiveRows.push_back(row);
  Initialized = true;
}

bool HintsManager_Phrase::checkWordValue(const std::string& a, const std::string& b) {
  return HintsManager_LayoutAlgorythm::checkWordValue(a, b);
}

UIColumn* HintsManager_Phrase::SpawnUIColumn() {
  return LinePool::Spawn(UIColumn_original, UIColumn_pool, UIColumn_transform.Get());
}

void HintsManager_Phrase::DestroyColumns(UIColumn& line) const { LinePool::Destroy(line); }

void HintsManager_Phrase::DestroyAllColumns() { LinePool::DestroyAll(UIColumn_pool); }

void HintsManager_Phrase::ListFields(engine::FieldList& list) {
  ScrolledWordListPanel::ListFields(list);
  list("Adjust_to_rows", Adjust_to_rows);
  list("AdjustHeight_sub_factor", AdjustHeight_sub_factor);
  list("AdjustWidth_sub_factor", AdjustWidth_sub_factor);
  list("UIColumn_original", UIColumn_original);
  list("UIColumn_transform", UIColumn_transform);
}

}  // namespace game
