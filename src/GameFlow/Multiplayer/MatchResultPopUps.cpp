/*
 * Runs the pop-ups that end a match or a stage, from filling in the points to announcing the
 * close. The two that show points share ShowPoints on the way in and ExitThen on the way out.
 * Their counting tasks start from the callback of the enter animation, so without a UIAnimator
 * nothing is counted and the stage pop-up does not close by itself. The plain pop-up shares
 * neither step and closes through its own animator. Handles to scene parts may be empty, in which
 * case the step that needs them is skipped.
 */
#include "GameFlow/Multiplayer/MatchResultPopUps.h"

#include <memory>
#include <string>

#include "GameFlow/Multiplayer/MatchUI.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/ExtraExpMarker.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Panels/Template_Animation_UIPanel.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetBool(const engine::Handle<engine::Animator>& animator, std::string_view name, bool value) {
  // An animator that lacks the parameter is left alone, so differently built animators can share
  // this code.
  if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

void PlayState(const engine::Handle<engine::Animator>& animator, std::string_view state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}

void SetSpeed(const engine::Handle<engine::Animator>& animator, float speed) {
  if (animator) animator->speed = speed;
}

// A score that has not been stored yet counts as 0.
int StoredMatchScore() { return CurrencyUI_MM::currentMMScore.value_or(0); }

}  // namespace

// What both share.

void MatchPointsPopUp::ShowPoints(int points) {
  SetSpeed(MainPanelAnimator, 1.5f);
  PlayState(innerAnimator, "Bar_Before");
  if (ExpAmountText) ExpAmountText->text = "+" + std::to_string(points) + "  ";
  // For 12 points the text reads "+12" and the bar becomes active. For 0 or fewer the text and the
  // plus are hidden and the bar stays in "Bar_Before".
  const bool some = points > 0;
  Show(PlusText, some);
  if (ExpAmountText) ExpAmountText->SetEnabled(some);
  if (some) SetBool(innerAnimator, "Active", true);
}

// Runs the closing steps after the exit animation, or at once without an animator. The object is
// switched off last, so handlers called through `closed` run before this code deactivates it.
void MatchPointsPopUp::ExitThen(std::function<void()> closed) {
  auto finish = [this, closed = std::move(closed)] {
    SetBool(innerAnimator, "Active", false);
    closed();
    Owner().SetActive(false);
  };
  if (UIAnimator) {
    UIAnimator->StartExitAnimation(std::move(finish));
  } else {
    finish();
  }
}

void MatchPointsPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("UIAnimator", UIAnimator);
  list("MainPanelAnimator", MainPanelAnimator);
  list("innerAnimator", innerAnimator);
  list("ExpAmountText", ExpAmountText);
  list("PlusText", PlusText);
  list("myMatchUI", myMatchUI);
}

// The end of a match.

void NewEndMatchPopUp::InitializePopUp() {
  SetBool(ButtonAnim, "active", false);
  if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias("level_completed");
  UpdateDoubleExpMarker();
  if (currencyMMScore) currencyMMScore->SetText(std::to_string(StoredMatchScore()));
  ShowPoints(ScoreWon);
  if (UIAnimator) UIAnimator->StartEnterAnimation([this] { Start(CountScores()); });
}

void NewEndMatchPopUp::UpdateDoubleExpMarker() {
  if (!doubleExpMarker) return;
  const std::string tag =
      ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank).GetTagsLike("DoubleExp");
  // No matching tag on the Rank snapshot means no bonus to show.
  if (tag.empty()) {
    doubleExpMarker->ForceDisable();
  } else {
    doubleExpMarker->UpdateUI(tag, false, true);
  }
}

// Counts the two scores one after the other, because both report their end through counted_; run
// together, the end of one would pass for the end of the other. The button becomes active last,
// after at least 0.3 + 0.5 = 0.8 seconds even when both counters are absent.
engine::Task NewEndMatchPopUp::CountScores() {
  co_await engine::Seconds(0.3f);
  ExperienceManager::ForceUpdateManualUI();
  if (currencyMMScore) {
    CountOn(*currencyMMScore);
    co_await engine::Until([this] { return counted_; });
  }
  co_await engine::Seconds(0.5f);
  if (currencyTMScore) {
    CountOn(*currencyTMScore);
    co_await engine::Until([this] { return counted_; });
  }
  SetBool(ButtonAnim, "active", true);
}

void NewEndMatchPopUp::CountOn(CurrencyUI& counter) {
  // Cleared before the count starts. Otherwise the second wait would find the first count's true
  // and end immediately, and a callback that came at once would be overwritten.
  counted_ = false;
  // A count may end after the pop-up has gone.
  counter.UpdateAndAnimate(1.0f, [self = engine::Handle<NewEndMatchPopUp>(this)] {
    if (self) self->counted_ = true;
  });
}

void NewEndMatchPopUp::ClosePopUp() {
  ExitThen([this] {
    SetBool(ButtonAnim, "active", false);
    OnPopUpClose.Emit();
  });
}

void NewEndMatchPopUp::ListFields(engine::FieldList& list) {
  MatchPointsPopUp::ListFields(list);
  list("currencyMMScore", currencyMMScore);
  list("currencyTMScore", currencyTMScore);
  list("ButtonAnim", ButtonAnim);
  list("doubleExpMarker", doubleExpMarker);
}

// A won stage.

void StageWinPopUp::InitializePopUp() {
  ShowPoints(ScoreWon);
  if (currencyScore) currencyScore->SetText(std::to_string(StoredMatchScore()));
  if (UIAnimator) {
    UIAnimator->StartEnterAnimation([this] {
      // Both delays run from the same moment, so kCloseAfter includes kCountAfter rather than
      // following it.
      Start(CountAfter(kCountAfter));
      Start(CloseAfter(kCloseAfter));
    });
  }
}

engine::Task StageWinPopUp::CountAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // The callback is empty because nothing waits for this count; the close depends on its own timer
  // alone.
  if (currencyScore) currencyScore->UpdateAndAnimate(1.0f, {});
}

engine::Task StageWinPopUp::CloseAfter(float seconds) {
  co_await engine::Seconds(seconds);
  ClosePopUp();
}

void StageWinPopUp::ClosePopUp() {
  // The lambda captures nothing, so the signal does not belong to one pop-up: a subscriber hears
  // the close of any StageWinPopUp.
  ExitThen([] { OnPopUpClose.Emit(); });
}

void StageWinPopUp::ListFields(engine::FieldList& list) {
  // The parent's fields are listed first, and it does the same for AdvancedPopUp; without this
  // call the inherited parts would be missing from the list.
  MatchPointsPopUp::ListFields(list);
  list("currencyScore", currencyScore);
  list("LevelCount", LevelCount);
}

// The plain end of a match: it comes in with the pop-up's own animation, none of its own.

void MatchCompletedPopUp::InitializePopUp() {
  Interactable = false;
  Show(RewardObj, false);
  Show(ExtraObj, false);
}

void MatchCompletedPopUp::ClosePopUp() {
  Interactable = false;
  // The order is the reverse of ExitThen: the object is already switched off when the DoOnClose
  // handlers run, so they must not count on it being active.
  const auto finish = [this] {
    Owner().SetActive(false);
    DoOnClose.Emit();
  };
  if (animator) {
    animator->StartExitAnimation(finish);
  } else {
    finish();
  }
}

void MatchCompletedPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("animator", animator);
  list("myMatchUI", myMatchUI);
  list("RewardObj", RewardObj);
  list("RewardText", RewardText);
  list("ExtraObj", ExtraObj);
  list("ExtraText1", ExtraText1);
  list("Interactable", Interactable);
}

}  // namespace game
