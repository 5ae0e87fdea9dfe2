/*
 * Sells or gives away a single letter of the current level. A tap runs through RandomHint, which
 * checks the timer and the means to pay, asks the session for a letter, takes the payment and then
 * announces the hint. The label is redrawn from the currency store whenever a hint, reward or
 * chest event arrives, so it holds no count of its own. Settings, profile and session are looked
 * up at the time of use and may each be absent.
 */
#include "gameplay/PowerUps/RandomHintButton.h"

#include <cmath>
#include <string>

#include "core/Profile/Profile.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/PowerUpFeedback.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/Timer/TimerManager.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

// Without remote settings the price is in the MONEY currency, the same fallback for checking,
// paying and the icon.
std::string CostType() {
  const auto settings = RemoteConfigManager::GamePlaySettings();
  return settings ? settings->HINT_LETTER_COST_TYPE : std::string(CurrencyManager::MONEY);
}

}  // namespace

void RandomHintButton::ListFields(engine::FieldList& list) {
  list("myCostText", myCostText);
  list("CurrencyIMG", CurrencyIMG);
  list("myButton", myButton);
  list("MoneyHLG", MoneyHLG);
}

void RandomHintButton::ListActions(engine::ActionTable& table) {
  table("RandomHint", this, &RandomHintButton::RandomHint);
}

void RandomHintButton::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  UpdateText();
}

void RandomHintButton::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Game_TimerStateChanged::RegisterListener(this, &RandomHintButton::OnTimerState);
  GEvent_Game_HintLaunched::RegisterListener(this, &RandomHintButton::OnHintLaunched);
  GEvent_Game_UpdateHints::RegisterListener(this, &RandomHintButton::OnUpdateHints);
  GEvent_ChestPopUp_Closed::RegisterListener(this, &RandomHintButton::OnChestClosed);
}

void RandomHintButton::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Game_TimerStateChanged::UnregisterListener(this, &RandomHintButton::OnTimerState);
  GEvent_Game_HintLaunched::UnregisterListener(this, &RandomHintButton::OnHintLaunched);
  GEvent_Game_UpdateHints::UnregisterListener(this, &RandomHintButton::OnUpdateHints);
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &RandomHintButton::OnChestClosed);
}

void RandomHintButton::OnTimerState(const GEvent_Game_TimerStateChanged& event) {
  if (myButton) myButton->Interactable(event.IsActive);
}

engine::Animator* RandomHintButton::ButtonAnimator() const {
  return myButton ? myButton->myAnimator.Get() : nullptr;
}

int RandomHintButton::GetInventory() const {
  return PowerUpFeedback::Balance(CurrencyManager::HINT);
}

// The discount halves the price and rounds up, so a price of 25 becomes ceil(12.5) = 13 and a
// price of 1 stays 1. Without settings the price is 0.
int RandomHintButton::GetCost() {
  const auto settings = RemoteConfigManager::GamePlaySettings();
  const int cost = settings ? settings->HINT_LETTER_COST : 0;
  const auto profile = Profile::instance();
  if (!profile || profile->HintDiscountRemaining <= 0) return cost;
  return static_cast<int>(std::ceil(cost * 0.5));
}

bool RandomHintButton::CanAnimate() {
  return GetInventory() > 0 || PowerUpFeedback::Balance(CostType()) >= GetCost();
}

// The session gives the letter before anything is spent. When it has none left to give, the tap is
// refused and the player keeps the charge or the money.
void RandomHintButton::RandomHint() {
  if (!TimerManager::TimerIsActive) {
    PowerUpFeedback::Refuse(ButtonAnimator());
    return;
  }
  // Read once, before the discount is counted down below, so the amount compared with the balance
  // is also the amount paid.
  const int cost = GetCost();
  const auto session = currentSession();
  if (GetInventory() <= 0) {
    const std::string type = CostType();
    if (PowerUpFeedback::Balance(type) < cost) {
      PowerUpFeedback::Refuse(ButtonAnimator());
      PowerUpFeedback::OfferFreeCoins(GC());
      return;
    }
    if (!session || !session->RandomHint()) {
      PowerUpFeedback::Refuse(ButtonAnimator());
      return;
    }
    PowerUpFeedback::Spend(type, cost);
    // Only a hint paid for with currency uses up one discounted purchase; a hint taken from a
    // charge leaves the discount as it is.
    if (const auto profile = Profile::instance(); profile && profile->HintDiscountRemaining > 0) {
      --profile->HintDiscountRemaining;
    }
  } else {
    if (!session || !session->RandomHint()) {
      PowerUpFeedback::Refuse(ButtonAnimator());
      return;
    }
    PowerUpFeedback::Spend(CurrencyManager::HINT, 1);
  }
  doHint();
}

void RandomHintButton::doHint() {
  PowerUpFeedback::PlaySound("hint_help");
  PowerUpFeedback::Animate(ButtonAnimator(), 1, "Down");
  LaunchHintEvent();
}

// Called after the payment, because this button also listens to the event and its UpdateText
// should read the reduced balance.
void RandomHintButton::LaunchHintEvent() {
  GEvent_Game_HintLaunched event;
  event.HintLaunched = this;
  event.Description = "Game: a hint letter was given";
  event.FireEvent();
}

// Switches between two looks: the number of charges alone, centred, or the price with its currency
// icon, aligned right. Both branches set the alignment and the padding, since the values of the
// other look would otherwise remain.
void RandomHintButton::UpdateText() {
  const int owned = GetInventory();
  if (owned != 0) {
    if (myCostText) myCostText->text = "x " + std::to_string(owned);
    if (MoneyHLG) {
      MoneyHLG->childAlignment = engine::Alignment::Center;
      MoneyHLG->padding.bottom = 2;
      MoneyHLG->padding.right = 5;
    }
    if (CurrencyIMG) CurrencyIMG->Owner().SetActive(false);
    return;
  }
  if (myCostText) myCostText->text = std::to_string(GetCost());
  if (CurrencyIMG) {
    CurrencyIMG->Owner().SetActive(true);
    // If the theme or its sprite is missing, the image keeps the sprite it already has.
    if (const ThemeManager::Theme theme = ThemeManager::GetTheme()) {
      if (auto sprite = theme->GetSprite(CostType(), ThemeSourceEnum::Game)) {
        CurrencyIMG->sprite = std::move(sprite);
      }
    }
  }
  if (MoneyHLG) {
    MoneyHLG->childAlignment = engine::Alignment::Right;
    MoneyHLG->padding.bottom = 0;
    MoneyHLG->padding.right = 0;
  }
}

}  // namespace game
