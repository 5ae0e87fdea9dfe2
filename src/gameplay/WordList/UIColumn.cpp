/*
 * Keeps the word entries of one line and reuses them instead of destroying them. Two records work
 * together: word_pool holds the entries this line made, where an inactive one is free, and
 * UsedWords lists those that belong to the line now. An entry can move to another line, which
 * changes its parent and adds it to that line's list, but it stays in the pool of its maker.
 */
#include "gameplay/WordList/UIColumn.h"

#include <algorithm>
#include <numeric>

#include "core/Extensions/Chance.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/WordList/UIWord.h"

namespace game {

namespace {

void PlaceIn(engine::Object& item, engine::Object& parent) {
  item.SetParent(&parent);
  item.transform.SetLocalPosition({1, 1});
}

}  // namespace

void UIColumn::Initialize(const std::vector<std::shared_ptr<Word>>& words, float width) {
  if (width < GetWidth()) myRT().SetExtent(engine::Axis::X, width);
  UsedWords.emplace();
  for (const auto& word : words) {
    UIWord& item = SpawnWord();
    item.Initialize(word, rt_ToSpawnIn.Get(), false, false);
    UsedWords->push_back(&item);
  }
}

UIWord& UIColumn::AddWord(std::shared_ptr<Word> word, bool isUnderlined, bool isDummy,
                          const std::string& specialValue) {
  if (!UsedWords) UsedWords.emplace();
  UIWord& item = SpawnWord();
  // A reused entry keeps its old place among the siblings, so it is moved to the end to read after
  // those already there.
  item.Owner().MoveToFront();
  item.Initialize(std::move(word), rt_ToSpawnIn.Get(), isUnderlined, isDummy, specialValue);
  item.myOriginalColumn = this;
  UsedWords->push_back(&item);
  return item;
}

void UIColumn::Release(UIWord& item) {
  if (UsedWords) std::erase(*UsedWords, &item);
  item.Owner().SetActive(false);
}

void UIColumn::DestroyAllWords() {
  // Goes by the pool and not by UsedWords, so entries lent to another line are hidden too; one
  // adopted from elsewhere only leaves the list.
  for (const auto& item : word_pool) {
    if (item && item->Owner().IsActive()) Release(*item);
  }
  if (UsedWords) UsedWords->clear();
}

void UIColumn::AdoptThisWord(UIWord& item, bool setAsFirstSibling) {
  item.Owner().SetParent(rt_ToSpawnIn.Get());
  if (setAsFirstSibling) item.Owner().MoveToBack();
  item.Owner().transform.SetLocalPosition({1, 1});
  if (!UsedWords) UsedWords.emplace();
  UsedWords->push_back(&item);
}

// With [a, b, c] here and [d, e] in `other`, the lines become [a, b] and [c, d, e]. An empty line
// gives nothing.
void UIColumn::TransferLastWord(UIColumn& other) {
  if (!UsedWords || UsedWords->empty()) return;
  UIWord* last = UsedWords->back();
  other.AdoptThisWord(*last, true);
  // The adopted entry now reads first in the other line, so it must lead its list too, or a
  // later transfer out of that line would move the wrong entry and scramble the reading order.
  auto& theirs = *other.UsedWords;
  std::rotate(theirs.begin(), theirs.end() - 1, theirs.end());
  UsedWords->pop_back();
}

void UIColumn::ShuffleChilds() {
  // The loop works on a snapshot because SetSiblingIndex changes the order of the children as it
  // goes. UsedWords keeps its own order and is not shuffled with them.
  const std::vector<engine::Object*> children = rt_ToSpawnIn->ChildrenSnapshot();
  std::vector<int> indices(children.size());
  std::iota(indices.begin(), indices.end(), 0);
  Extensions::Shuffle(indices);
  for (std::size_t k = 0; k < children.size(); ++k) children[k]->SetSiblingIndex(indices[k]);
}

void UIColumn::SetHeight_Phrase(float height) {
  if (height < GetHeight()) myRT().SetExtent(engine::Axis::Y, height);
}

UIWord& UIColumn::SpawnWord() {
  for (const auto& item : word_pool) {
    if (!item || item->Owner().IsActive()) continue;
    // An entry that another line adopted still sits under that line, so it comes back here before
    // it is shown.
    if (item->Owner().Parent() != rt_ToSpawnIn.Get()) PlaceIn(item->Owner(), *rt_ToSpawnIn);
    item->Owner().SetActive(true);
    return *item;
  }
  UIWord& copy = engine::CopyOf(*original_word, rt_ToSpawnIn.Get());
  copy.Owner().transform.scale = {1, 1};
  copy.Owner().SetActive(true);
  word_pool.emplace_back(copy);
  return copy;
}

void UIColumn::ListFields(engine::FieldList& list) {
  list("rt_ToSpawnIn", rt_ToSpawnIn);
  list("original_word", original_word);
  list("myInnerRT", myInnerRT);
  list("myCG", myCG);
}

}  // namespace game
