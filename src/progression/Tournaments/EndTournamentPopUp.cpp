/*
 * Runs the pop-up from entry to exit. InitializePopUp resets it and allows input once the entry
 * animation ends; ShowPrize sets the picture and starts the count. ClosePopUp leaves at once or,
 * with a prize, opens the chest and waits for its closed event; FinalClose then plays the exit,
 * runs DoOnClose and hides the object. `closing_` admits one close for each opening, so
 * InitializePopUp has to run before the pop-up can close again.
 */
#include "progression/Tournaments/EndTournamentPopUp.h"

#include <utility>

#include "engine/base/Maths.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "screens/Multiplayer/ScoresUI.h"

namespace game {

TournamentUISerialized* EndTournamentPopUp::tournamentsUIMgr() {
  return contestPanelContainer ? &contestPanelContainer->tournamentsUIMgr : nullptr;
}

void EndTournamentPopUp::InitializePopUp() {
  interactable = false;
  closing_ = false;
  // The callback may come after the pop-up has gone, so it holds a handle that it can test instead
  // of `this`.
  const engine::Handle<EndTournamentPopUp> self(this);
  const auto entered = [self] {
    if (self) self->interactable = true;
  };
  if (animator) {
    animator->StartEnterAnimation(entered);
  } else {
    entered();
  }
}

void EndTournamentPopUp::ShowPrize(const std::string& prizeCurrency, int amount) {
  if (prizeImg) {
    if (engine::Object* holder = prizeImg->Owner().Parent()) holder->SetActive(amount > 0);
    // `position` is the member, not an argument, so it has to be set before this call.
    prizeImg->sprite = GetCurrencySprite(prizeCurrency, position);
  }
  if (prizeText) prizeText->text.clear();
  // An earlier count would go on writing to the same text.
  countUp_.Stop();
  if (amount > 0 && prizeText) countUp_ = Start(CountUp(amount));
}

engine::Task EndTournamentPopUp::CountUp(int amount) {
  float elapsed = 0;
  int shown = 0;
  float t = 0;
  while (shown < amount && t < 1) {
    // With an amount of 50 and an animatedTime of 1, half a second gives 0.5 and shows "+25". A
    // time of zero or less shows the full amount on the first pass.
    t = animatedTime > 0 ? elapsed / animatedTime : 1;
    shown = engine::RoundToInt(static_cast<double>(t) * amount);
    // A late frame can overshoot: at 1.1 seconds `shown` is 55, and the text stays at "+50".
    if (prizeText) prizeText->text = "+" + std::to_string(std::min(shown, amount));
    co_await engine::NextFrame();
    elapsed += engine::Time::Delta();
  }
  if (prizeText) prizeText->text = "+" + std::to_string(amount);
}

void EndTournamentPopUp::ClosePopUp() {
  // One chest for each opening, however often the button is tapped.
  if (std::exchange(closing_, true)) return;
  if (prize <= 0) return FinalClose();
  // Removed first, so that the handler is registered only once.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &EndTournamentPopUp::ChestClosed);
  GEvent_ChestPopUp_Closed::RegisterListener(this, &EndTournamentPopUp::ChestClosed);
  ChestPopUp::SetChest_Normal({CreateRewardData()}, "<THANKYOU>",
                              ChestPopUp::REWARD_IMAGE_KEY_NORMAL, false, true, true, true, false,
                              false);
}

void EndTournamentPopUp::ChestClosed(const GEvent_ChestPopUp_Closed&) {
  // The handler does not look at which chest closed, so it listens for one closing only; a later
  // chest must not close this pop-up again.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &EndTournamentPopUp::ChestClosed);
  FinalClose();
}

void EndTournamentPopUp::FinalClose() {
  interactable = false;
  const engine::Handle<engine::Object> object(Owner());
  const auto gone = [object] {
    // Emptied before the call, so that it runs once and may itself set a callback for the next
    // closing.
    if (const auto callback = std::exchange(DoOnClose, {})) callback();
    if (object) object->SetActive(false);
  };
  if (animator) {
    animator->StartExitAnimation(gone);
  } else {
    gone();
  }
}

std::shared_ptr<engine::Sprite> EndTournamentPopUp::GetCurrencySprite(const std::string& currency,
                                                                      std::int64_t position) {
  return ScoresUI::GetCurrencySprite(currency, position);
}

// The currency is ignored: each one gets the same images.
std::string EndTournamentPopUp::GetParticleInstance(const std::string&) { return "Coins"; }

RewardData EndTournamentPopUp::CreateRewardData() const {
  return RewardData::GetRewardData(currency, prize, prize);
}

void EndTournamentPopUp::OnDisabled() {
  // If the pop-up is disabled while the chest is open, the chest's closing no longer reaches it.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &EndTournamentPopUp::ChestClosed);
}

void EndTournamentPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("animator", animator);
  list("placedText", placedText);
  list("prizeText", prizeText);
  list("prizeImg", prizeImg);
  list("animatedTime", animatedTime);
  list("PrizeGO", PrizeGO);
  list("ClaimButton", ClaimButton);
  list("ContinueButton", ContinueButton);
  list("panelRT", panelRT);
  list("noPrizeHeight", noPrizeHeight);
  list("prizeHeight", prizeHeight);
  list("contestPanelContainer", contestPanelContainer);
}

}  // namespace game
