/*
 * Base behaviour of the word-list panels: event listening tied to the panel's life, giving way to
 * other panels, the flight of hidden-word coins, and edge fading for scrolled lists. Enabling
 * registers the listeners and disabling removes them and stops the running tasks, with one flag
 * per group of listeners recording what is registered. The coin event starts a task that spreads
 * the coins over time and reports each one by an event. The scrolled variant takes its lines from
 * ActiveLines() and turns a per-line amount into line alpha and arrow visibility.
 */
#include "gameplay/WordList/WordListPanel.h"

#include <memory>
#include <utility>

#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/WordList/UIColumn.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "screens/Particles/ParticleManager.h"
#include "ui/ScrollView/ScrollRectEnsureVisible.h"

namespace game {

void WordListPanel::RegisterAll() {
  // The flags are separate because the two initialise listeners can be dropped on their own while
  // the panel stays enabled. A later call then adds back just what is missing, and a repeated call
  // adds nothing.
  if (!listensInitialize_) {
    GEvent_Game_HintsManager_Initialize::RegisterListener(this, &WordListPanel::initialize);
    listensInitialize_ = true;
  }
  if (!listensPhrase_) {
    GEvent_Game_HintsManagerPhrase_Initialize::RegisterListener(this,
                                                                &WordListPanel::initialize_phrase);
    listensPhrase_ = true;
  }
  if (!listensRest_) {
    GEvent_Data_WordWritten::RegisterListener(this, &WordListPanel::wordwritten_listener);
    GEvent_UI_HiddenPanel_PanelState::RegisterListener(this, &WordListPanel::HiddenPanel_listener);
    GEvent_UI_GiveHiddenCoins::RegisterListener(this, &WordListPanel::GiveHiddenCoins_listener);
    listensRest_ = true;
  }
}

void WordListPanel::StopInitializeListening() {
  // Clearing the flag in the same step as testing it makes a second call harmless, so
  // UnregisterAll can follow an earlier single stop.
  if (!std::exchange(listensInitialize_, false)) return;
  GEvent_Game_HintsManager_Initialize::UnregisterListener(this, &WordListPanel::initialize);
}

void WordListPanel::StopPhraseListening() {
  if (!std::exchange(listensPhrase_, false)) return;
  GEvent_Game_HintsManagerPhrase_Initialize::UnregisterListener(this,
                                                                &WordListPanel::initialize_phrase);
}

void WordListPanel::UnregisterAll() {
  StopInitializeListening();
  StopPhraseListening();
  if (std::exchange(listensRest_, false)) {
    GEvent_Data_WordWritten::UnregisterListener(this, &WordListPanel::wordwritten_listener);
    GEvent_UI_HiddenPanel_PanelState::UnregisterListener(this,
                                                         &WordListPanel::HiddenPanel_listener);
    GEvent_UI_GiveHiddenCoins::UnregisterListener(this, &WordListPanel::GiveHiddenCoins_listener);
  }
  // Ends a coin flight still under way, as well as the endless EdgeFade loop.
  StopAllTasks();
}

void WordListPanel::HiddenPanel_listener(const GEvent_UI_HiddenPanel_PanelState& info) {
  // Only the background and the body are switched, not the owner: switching the owner off would
  // disable this component, and it would no longer hear the event that brings the list back.
  if (myImage) myImage->SetEnabled(!info.isActive);
  if (mainPanel) mainPanel->SetActive(!info.isActive);
}

void WordListPanel::initialize_phrase(const GEvent_Game_HintsManagerPhrase_Initialize& info) {
  deactivate_GO(info);
}

void WordListPanel::deactivate_GO(const GEvent_Game_HintsManagerPhrase_Initialize&) {
  // Dropped before the owner goes inactive; if OnDisabled then runs UnregisterAll, it finds the
  // flag already false and skips this listener.
  StopPhraseListening();
  Owner().SetActive(false);
}

void WordListPanel::GiveHiddenCoins_listener(const GEvent_UI_GiveHiddenCoins&) {
  // The count is read when the event fires and passed by value, so later changes to it don't alter
  // a flight that has begun. Zero or less starts nothing.
  const int n = LevelSession::HiddenLastClaimedHidden;
  if (n > 0) Start(AnimateNHiddenCoins(n));
}

engine::Task WordListPanel::AnimateNHiddenCoins(int n) {
  // The coins fly only to a counter on screen; one is told of each as it leaves.
  if (!MoneyUI || !MoneyUI->IsActiveInHierarchy()) co_return;
  // The counter counts up once, when the first coin is about to land.
  auto counted = std::make_shared<bool>(false);
  // Handed to the pool with every coin, but only the first call with a true flag updates the
  // counter. The shared flag is captured by value, so it outlives this task if the last coins are
  // still in the air when the task ends.
  const auto almost = [counted](bool flagged) {
    if (!flagged || std::exchange(*counted, true)) return;
    if (const auto display = CurrencyUI::GetInstance(CurrencyManager::MONEY)) {
      display->UpdateAndAnimate(0.75f, {});
    }
  };
  for (int i = 0; i < n; ++i) {
    // The first coin leaves at once and the others 1/n second apart, so any flight starts within a
    // second: with n = 4 the coins leave at 0, 0.25, 0.5 and 0.75 s.
    if (i > 0) co_await engine::Seconds(1.f / static_cast<float>(n));
    // Looked up again for each coin, as is MoneyUI, because either may have gone during the wait.
    const engine::Handle<ParticlePool> pool = ParticleManager::GetPool(ParticleManager::HIDDENS);
    if (pool && MoneyUI) {
      const engine::Vec2 from = HiddenButton_transform
                                    ? HiddenButton_transform->transform.WorldPosition()
                                    : Owner().transform.WorldPosition();
      const auto* display = MoneyUI->Get<CurrencyUI>();
      const engine::Vec2 to = display ? display->AnimationTarget().transform.WorldPosition()
                                      : MoneyUI->transform.WorldPosition();
      pool->AnimateParticles(from, to, 1, "singlecoin", almost, {}, ParticlesSoundMode::Auto, 0.8f);
    } else {
      // With no coin to fly, the counter is still brought up to date, and the event below still
      // fires, so its listeners count n coins either way.
      almost(true);
    }
    GEvent_UI_Animation_HiddeCoinsMinusOne().FireEvent();
  }
}

void WordListPanel::ListFields(engine::FieldList& list) {
  list("HiddenButton_transform", HiddenButton_transform);
  list("MoneyUI", MoneyUI);
  list("mainPanel", mainPanel);
  list("myImage", myImage);
}

UIColumn* ScrolledWordListPanel::GetColumnByTransform(const engine::Object& child,
                                                      int& position) const {
  const auto& lines = ActiveLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An inactive child never matches. On failure `position` is left untouched, so callers must
    // test the returned line first.
    if (&lines[i]->Owner() == &child && child.IsActive()) {
      position = static_cast<int>(i);
      return lines[i];
    }
  }
  return nullptr;
}

void ScrolledWordListPanel::ensureListener(int, engine::Object& child, float amount, float) {
  int position = 0;
  UIColumn* line = GetColumnByTransform(child, position);
  if (!line) return;
  if (line->myCG) line->myCG->alpha = amount;
  // The place among the active lines decides which arrow a line drives, not the index passed in.
  // With three lines, place 0 drives the left arrow and place 2 the right; a single line drives
  // both. An arrow shows while its line's amount is below 0.1, that is, when that end of the list
  // is nearly faded out.
  if (position == 0 && LeftArrow) LeftArrow->SetActive(amount < 0.1f);
  if (position + 1 == static_cast<int>(ActiveLines().size()) && RightArrow) {
    RightArrow->SetActive(amount < 0.1f);
  }
}

engine::Task ScrolledWordListPanel::EdgeFade() {
  // Runs once a frame until the task is stopped; the lines are asked for anew each time, so a
  // changed layout is picked up.
  while (true) {
    if (ensureScript && !ActiveLines().empty()) {
      ensureScript->CheckAlpha(
          [this](int index, engine::Object& child, float amount, float offset) {
            ensureListener(index, child, amount, offset);
          });
    }
    co_await engine::NextFrame();
  }
}

void ScrolledWordListPanel::SetScrollPosition(engine::Axis axis, float position) {
  // A position is only set when the content exists and has a parent; otherwise the call does
  // nothing.
  if (SR && SR->content && SR->content->Parent()) SR->SetNormalizedPosition(axis, position);
}

void ScrolledWordListPanel::ListFields(engine::FieldList& list) {
  WordListPanel::ListFields(list);
  list("SR", SR);
  list("ensureScript", ensureScript);
  list("LeftArrow", LeftArrow);
  list("RightArrow", RightArrow);
  list("ScrollBarGO", ScrollBarGO);
}

}  // namespace game
