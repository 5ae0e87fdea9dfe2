/*
 * Gives each opening one answer, restart or continue, held in OnPopUpClose until the panel has
 * gone. InitializePopUp presets restart, and ContinueLevel swaps the answer before it closes. Both
 * ways end in ClosePopUp, which picks the exit animation by `instant`, and then in Closed, which
 * hides the object and emits the answer.
 */
#include "gameplay/EndPopUps/LosePopUp.h"

#include "Ads/Core/AdManager.h"
#include "core/Trace.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "ui/Localization/Localization.h"
#include "ui/Toasts/Toast.h"

namespace game {

void LosePopUp::InitializePopUp() {
  OnPopUpClose = OnPopUp_Restart;
  instant = true;
  closing_ = false;
  Trace::Log("LosePopUp init");
  if (myRewardPanel) {
    // The panel keeps this callback, so it holds a handle and not `this`: an answer that comes
    // after the pop-up is gone is dropped.
    const engine::Handle<LosePopUp> self(this);
    myRewardPanel->Initialize(
        10,
        [self](int amount, bool wasRewarded) {
          if (self) self->RewardListener(amount, wasRewarded);
        },
        RewardData::COINS_CURR_KEY, ThemeSourceEnum::PopUps, "Lose");
  }
  AdManager::Banner_Hide();
  if (Reward_VideoAnimator) Reward_VideoAnimator->SetBool("Active", false);
  if (Reward_NormalAnimator) Reward_NormalAnimator->SetBool("Active", false);
  Start(RaiseButtons());
  if (UIAnimator) UIAnimator->StartEnterAnimation([] {});
}

engine::Task LosePopUp::RaiseButtons() {
  // The video comes first.
  co_await engine::Seconds(0.4f);
  if (Reward_VideoAnimator) Reward_VideoAnimator->SetBool("Active", true);
  co_await engine::Seconds(0.15f);
  if (Reward_NormalAnimator) Reward_NormalAnimator->SetBool("Active", true);
}

void LosePopUp::RewardListener(int /*amount*/, bool wasRewarded) {
  if (wasRewarded) {
    ContinueLevel();
  } else {
    ClosePopUp();
  }
}

void LosePopUp::ContinueLevel() {
  // Once a decline has begun to close the pop-up, a late reward must not turn its answer into
  // continue.
  if (closing_) return;
  instant = false;
  OnPopUpClose = OnPopUp_Continue;
  ClosePopUp();
}

void LosePopUp::RestartLevel() { ClosePopUp(); }

void LosePopUp::WatchVideo() {
  if (myRewardPanel && myRewardPanel->HasRewardedUnit()) {
    myRewardPanel->RewardButtonClicked();
  } else {
    Toast::ShowToast(Localization::Translate("<AD_NOT_AVAILABLE>"));
  }
}

void LosePopUp::ClosePopUp() {
  // One answer for each opening, however often the buttons are pressed.
  if (closing_) return;
  closing_ = true;
  if (!UIAnimator) {
    Closed();
  } else if (instant) {
    UIAnimator->StartExitAnimation_Instant([this] { Closed(); });
  } else {
    UIAnimator->StartExitAnimation([this] { Closed(); });
  }
}

void LosePopUp::Closed() {
  // The answer is taken out and the object hidden before the signal goes out. A listener that
  // opens the pop-up again then sets a new answer and shows the object, and nothing here undoes
  // either.
  const engine::Signal<> answer = std::exchange(OnPopUpClose, {});
  Owner().SetActive(false);
  answer.Emit();
}

void LosePopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("UIAnimator", UIAnimator);
  list("myRewardPanel", myRewardPanel);
  list("Reward_NormalAnimator", Reward_NormalAnimator);
  list("Reward_VideoAnimator", Reward_VideoAnimator);
}

void LosePopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("RestartLevel", this, &LosePopUp::RestartLevel);
  table("ContinueLevel", this, &LosePopUp::ContinueLevel);
  table("WatchVideo", this, &LosePopUp::WatchVideo);
}

}  // namespace game
