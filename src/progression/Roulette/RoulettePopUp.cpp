/*
 * Runs one visit to the roulette, from the entry animation to the closing events. InitializePopUp
 * resets the state and unlocks the spin once the panel is in; the wheel's result then leads
 * through ShowPrize either to the ad offer or straight to ClaimReward. The claim opens the chest,
 * and the chest's closing event closes the pop-up. `claimed_` and `closing_` make the claim and
 * the close happen once per opening, and the timed steps are tasks started on the pop-up.
 */
#include "progression/Roulette/RoulettePopUp.h"

#include <algorithm>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Rewards/RewardPanel.h"
#include "progression/Roulette/Roulette.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Panels/Template_Animation_UIPanel.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetBackBlocked(bool blocked) {
  if (const auto flow = GameFlow_Template::i()) flow->NoAndroidBack = blocked;
}

// An offer needs an ad amount that differs from the plain one: 100 against 300 is offered in tier
// 1, 100 against 100 is claimed at once. Tier 3 and discounts are not offered.
bool OfferedForAnAd(const RewardData& prize, int tier) {
  return tier != 3 && prize.Amount != prize.VideoRewarded_Amount &&
         prize.Currency_Key != RewardData::DISCOUNT_CURR_KEY;
}

}  // namespace

void RoulettePopUp::OnEnabled() { Clickable(false); }

void RoulettePopUp::InitializePopUp() {
  instance_ = engine::Handle<RoulettePopUp>(*this, *this);
  Clickable(false);
  // Closing only deactivates the object, so flags from an earlier opening must be reset here or
  // the next claim and close would be ignored.
  claimed_ = false;
  closing_ = false;
  AdManager::Banner_Hide();
  SetBackBlocked(true);
  if (rewardPanel) rewardPanel->SetInteractable(false);
  if (myRoulette) myRoulette->Initialize(GameController::LastLevelWon);
  Show(SpinPanel_GO, true);
  Show(RewardPanel_GO, false);
  // Spin refuses to run until this has made the pop-up clickable; without an animator it is called
  // directly, or the wheel could not be spun.
  const auto entered = [this] {
    if (rewardPanel) rewardPanel->SetInteractable(false);
    if (SpinButtonAnimator) SpinButtonAnimator->SetBool("Active", true);
    Clickable(true);
  };
  if (panelAnimator) {
    panelAnimator->StartEnterAnimation(entered);
  } else {
    entered();
  }
}

void RoulettePopUp::Spin() {
  if (!Clickable() || !myRoulette) return;
  myRoulette->Spin(
      [this](float result, Roulette_Loot* data, int id) { SpinResult(result, data, id); },
      [this] { OnStop(); }, RouletteDirection::Default);
  Start(LowerSpinButton());
}

engine::Task RoulettePopUp::LowerSpinButton() {
  co_await engine::Seconds(0.2f);
  if (SpinButtonAnimator) SpinButtonAnimator->SetBool("Active", false);
}

void RoulettePopUp::SpinResult(float, Roulette_Loot* data, int rouletteID) {
  Clickable(false);
  if (!data || !data->Reward()) {
    // A wheel without slices has nothing to pay; the level goes on all the same.
    Trace::LogError("RoulettePopUp: the wheel stopped on no prize");
    // No chest opens on this path, so no chest event would come to close the pop-up.
    ClosePopUp();
    return;
  }
  Trace::Log("Premio es: " + data->Reward()->Currency_Key);
  if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias("roulette_reward");
  Start(ShowPrize(*data, rouletteID));
}

// The loot is taken by value, since the task goes on after the wait, when the caller's reference
// may no longer hold. SpinResult has already read the prize, and the copy carries it, so the
// dereference below has a value.
engine::Task RoulettePopUp::ShowPrize(Roulette_Loot data, int rouletteID) {
  co_await engine::Seconds(0.4f);
  Show(SpinPanel_GO, false);
  if (OfferedForAnAd(*data.Reward(), data.Tier) && rewardPanel) {
    Show(RewardPanel_GO, true);
    rewardPanel->Initialize(
        data, rouletteID,
        [this](const Roulette_Loot& loot, bool rewarded) { AfterRewardPanel(loot, rewarded); },
        ThemeSourceEnum::PopUps, "Roulette");
    // The panel appears locked and UnlockPanel frees it 0.36 seconds later.
    rewardPanel->SetInteractable(false);
    OnSpinFinished.Emit();
    Start(UnlockPanel());
  } else {
    ClaimReward(data, false);
  }
}

engine::Task RoulettePopUp::UnlockPanel() {
  co_await engine::Seconds(0.36f);
  // A claim made during the wait keeps the panel locked.
  if (rewardPanel && !claimed_) rewardPanel->SetInteractable(true);
}

void RoulettePopUp::AfterRewardPanel(const Roulette_Loot& data, bool WasRewaded) {
  if (rewardPanel) rewardPanel->SetInteractable(false);
  ClaimReward(data, WasRewaded);
}

void RoulettePopUp::ClaimReward(const Roulette_Loot& data, bool WasRewarded) {
  // One prize for each spin, however often the offer answers.
  if (std::exchange(claimed_, true)) return;
  // A copy, because the non-const Reward() may have to parse the text into it.
  Roulette_Loot loot = data;
  const RewardData* prize = loot.Reward();
  if (!prize) {
    ClosePopUp();
    return;
  }
  // Both amounts are made equal, so the chest gets the same figure whichever it reads. For 100
  // with an ad amount of 300, a watched ad gives 300 in both and a plain claim 100 in both. The
  // event below still carries the loot with its original amounts.
  RewardData copy = RewardData::CopyOf(prize);
  if (WasRewarded) {
    copy.Amount = copy.VideoRewarded_Amount;
  } else {
    copy.VideoRewarded_Amount = copy.Amount;
  }

  GEvent_Roulette_Result result;
  result.LootGotten = loot;
  result.WatchedVideoAd = WasRewarded;
  result.FireEvent();

  // Registered before the chest opens, so that its closing cannot be missed; unregistering first
  // avoids a second registration.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::ChestClosed);
  GEvent_ChestPopUp_Closed::RegisterListener(this, &RoulettePopUp::ChestClosed);
  ChestPopUp::SetChest_Normal({copy}, "<THANKYOU>", ChestPopUp::REWARD_IMAGE_KEY_NORMAL, false,
                              true, true, true, false, false);
}

void RoulettePopUp::ChestClosed(const GEvent_ChestPopUp_Closed&) {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::ChestClosed);
  ClosePopUp();
}

void RoulettePopUp::ClosePopUp() {
  if (std::exchange(closing_, true)) return;
  Clickable(false);
  const GameType type = GameFlow_Template::gameType();
  if ((type == GameType::Normal || type == GameType::Phrase) &&
      AdManager::AdCheck_PreCheck("GAMEPLAY", 31).Check) {
    // The interstitial goes over the pop-up, which goes once the game has its screen back.
    FinishClose();
    Start(HideBehindTheAd());
    return;
  }
  if (panelAnimator) {
    panelAnimator->StartExitAnimation([this] { Start(CloseAfterExit()); });
  } else {
    Start(CloseAfterExit());
  }
}

// At least one frame passes before the flag is first read, and the pop-up stays active as long as
// the flag is set.
engine::Task RoulettePopUp::HideBehindTheAd() {
  co_await engine::NextFrame();
  while (LoadingScreenManager::WaitInterstitial) co_await engine::NextFrame();
  Owner().SetActive(false);
}

// The events go out while the object is still active; deactivating it comes last.
engine::Task RoulettePopUp::CloseAfterExit() {
  co_await engine::Seconds(0.3f);
  FinishClose();
  Owner().SetActive(false);
}

// Shared by both ways of closing. Handlers of the closed event run with the back button still
// blocked, those of DoOnClose after it has been released.
void RoulettePopUp::FinishClose() {
  GEvent_PopUpRoulette_Closed event;
  event.FireEvent();
  SetBackBlocked(false);
  DoOnClose.Emit();
}

void RoulettePopUp::fadeTo(engine::Handle<engine::CanvasGroup> myCG, float from, float to,
                           float time, std::function<void()> After) {
  Start(Fade(std::move(myCG), std::clamp(from, 0.f, 1.f), std::clamp(to, 0.f, 1.f), time,
             std::move(After)));
}

// Alpha follows the elapsed share of the time: from 0 to 1 over 0.5 seconds it is 0.5 after 0.25.
// A time of 0 or less skips the loop and sets the end value at once.
engine::Task RoulettePopUp::Fade(engine::Handle<engine::CanvasGroup> group, float from, float to,
                                 float time, std::function<void()> after) {
  float counter = 0;
  while (counter < time) {
    if (group) group->alpha = from + (to - from) * (counter / time);
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
  }
  // The last frame rarely lands exactly on `time`, so the end value is set outright. `after` runs
  // even if the group is gone.
  if (group) group->alpha = to;
  if (after) after();
}

// Drops the chest listener when the pop-up is disabled before the chest has closed, so a later
// chest does not call back into it.
void RoulettePopUp::OnDisabled() {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::ChestClosed);
}

void RoulettePopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("panelAnimator", panelAnimator);
  list("myRoulette", myRoulette);
  list("SpinPanel_GO", SpinPanel_GO);
  list("SpinButtonAnimator", SpinButtonAnimator);
  list("RewardPanel_GO", RewardPanel_GO);
  list("rewardPanel", rewardPanel);
  list("OnSpinFinished", OnSpinFinished);
}

void RoulettePopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("Spin", this, &RoulettePopUp::Spin);
}

}  // namespace game
