/*
 * Hands the words, a box size and callbacks that spawn and release lines to the shared layout
 * algorithm, which arranges and scales them. Both kinds of game follow the same path: the event
 * stores the words, clears the done flag, shows one of the two containers and waits for the end of
 * the frame before the layout runs. A normal game uses rows or columns by setting, a phrase always
 * rows. Rows and columns have separate templates and pools.
 */
#include "gameplay/WordList/HintsManager_ScaleLayout.h"

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/HintsManager_LayoutAlgorythm.h"
#include "gameplay/WordList/LinePool.h"
#include "gameplay/WordList/UIWord.h"

namespace game {

namespace {

/// The fewest rows for a normal game's count of words.
int MinimumRows(std::size_t words) {
  // Seven words ask for at least two rows and eight for three; 0 and 1 also take the default of
  // three.
  switch (words) {
    case 3:
      return 1;
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

void HintsManager_ScaleLayout::OnEnabled() {
  UIWord::NullOnDisable();
  RegisterAll();
}

void HintsManager_ScaleLayout::OnDisabled() {
  // The callbacks sit in one static list for all entries; running them makes the entries stop
  // listening for written words.
  UIWord::FireOnDisable();
  UnregisterAll();
}

void HintsManager_ScaleLayout::initialize(const GEvent_Game_HintsManager_Initialize& info) {
  StopInitializeListening();
  myWords = info.Words;
  SetInitialized(false);
  if (UIRow_transform) UIRow_transform->SetActive(NormalUsesRows);
  if (UIColumn_transform) UIColumn_transform->SetActive(!NormalUsesRows);
  Start(AtEndOfFrame(&HintsManager_ScaleLayout::DoLayout));
}

void HintsManager_ScaleLayout::initialize_phrase(
    const GEvent_Game_HintsManagerPhrase_Initialize& info) {
  StopPhraseListening();
  myWords = info.Words;
  fullPhrase = info.FullPhrase;
  SetInitialized(false);
  if (UIRow_transform) UIRow_transform->SetActive(true);
  if (UIColumn_transform) UIColumn_transform->SetActive(false);
  Start(AtEndOfFrame(&HintsManager_ScaleLayout::DoLayout_Phrase));
}

// `layout` may point to a virtual method, in which case the override of a derived class is the one
// that runs. The wait means the box is measured after the containers have been switched.
engine::Task HintsManager_ScaleLayout::AtEndOfFrame(void (HintsManager_ScaleLayout::*layout)()) {
  co_await engine::EndOfFrame();
  (this->*layout)();
}

void HintsManager_ScaleLayout::UpdateBoxMaxSizes() {
  if (!mainPanel) return;
  // A panel of 1000 by 500 with factors of 0.9 gives a box of 900 by 450. Without a panel the
  // previous sizes stay, 800 by 800 at the start.
  maxBoxHeight = mainPanel->transform.Height() * AdjustHeight_sub_factor;
  maxBoxWidth = mainPanel->transform.Width() * AdjustWidth_sub_factor;
}

void HintsManager_ScaleLayout::DoLayout() {
  UpdateBoxMaxSizes();
  const auto done = [] { SetInitialized(true); };
  if (NormalUsesRows) {
    // Without its container the layout does not start, and the done flag stays false.
    if (!UIRow_transform) return;
    HintsManager_LayoutAlgorythm::DoHorizontalLayout(
        myWords, maxBoxWidth, maxBoxHeight, done, *UIRow_transform, [this] { DestroyAllRows(); },
        [this] { return SpawnUIRow(); }, true, fullPhrase, 0.8f, 1.2f, MinimumRows(myWords.size()));
  } else {
    if (!UIColumn_transform) return;
    HintsManager_LayoutAlgorythm::DoVerticalLayout(
        myWords, maxBoxWidth, maxBoxHeight, done, *UIColumn_transform,
        [this] { DestroyAllColumns(); }, [this] { return SpawnUIColumn(); }, true, fullPhrase, 0.8f,
        2.5f, 0, NormalAdjustColumns);
  }
}

void HintsManager_ScaleLayout::DoLayout_Phrase() {
  UpdateBoxMaxSizes();
  if (!UIRow_transform) return;
  // Alphabetical order is off because the words have to follow the phrase. No minimum of rows is
  // asked for, and the scale may reach 2.5, where the rows of a normal game stop at 1.2.
  HintsManager_LayoutAlgorythm::DoHorizontalLayout(
      myWords, maxBoxWidth, maxBoxHeight, [] { SetInitialized(true); }, *UIRow_transform,
      [this] { DestroyAllRows(); }, [this] { return SpawnUIRow(); }, false, fullPhrase, 0.8f, 2.5f,
      0);
}

void HintsManager_ScaleLayout::wordwritten_listener(const GEvent_Data_WordWritten& info) {
  if (!info.isCorrect || !doLayoutOnWordCorrect) return;
  // A phrase keeps its layout, since DoLayout would order its words alphabetically with the
  // settings of a normal game.
  if (GameFlow_Template::gameType() == GameType::Phrase) return;
  DestroyThemAll();
  DoLayout();
}

UIColumn* HintsManager_ScaleLayout::SpawnUIColumn() {
  return LinePool::Spawn(UIColumn_original, UIColumn_pool, UIColumn_transform.Get());
}

UIColumn* HintsManager_ScaleLayout::SpawnUIRow() {
  return LinePool::Spawn(UIRows_original, UIRows_pool, UIRow_transform.Get());
}

void HintsManager_ScaleLayout::DestroyAllColumns() { LinePool::DestroyAll(UIColumn_pool); }

void HintsManager_ScaleLayout::DestroyAllRows() { LinePool::DestroyAll(UIRows_pool); }

void HintsManager_ScaleLayout::DestroyThemAll() {
  DestroyAllColumns();
  DestroyAllRows();
}

void HintsManager_ScaleLayout::ListFields(engine::FieldList& list) {
  WordListPanel::ListFields(list);
  list("UIColumn_original", UIColumn_original);
  list("UIColumn_transform", UIColumn_transform);
  list("UIRows_original", UIRows_original);
  list("UIRow_transform", UIRow_transform);
  list("doLayoutOnWordCorrect", doLayoutOnWordCorrect);
  list("AdjustHeight_sub_factor", AdjustHeight_sub_factor);
  list("AdjustWidth_sub_factor", AdjustWidth_sub_factor);
  list("NormalUsesRows", NormalUsesRows);
  list("NormalAdjustColumns", NormalAdjustColumns);
  list("fullPhrase", fullPhrase);
}

}  // namespace game
