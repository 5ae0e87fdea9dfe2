/*
 * Spends one unit of the TIME balance to give the level extra time, and keeps the button's look in
 * step with what the player owns and may do. PlusTime checks, spends and lowers the discount
 * count; doTimeHint then changes the session, updates the timer and announces the use.
 */
#include "gameplay/PowerUps/PlusTimeButton.h"

#include <string>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/PowerUpFeedback.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/Timer/TimerManager.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace game {

void PlusTimeButton::ListFields(engine::FieldList& list) {
  list("myCostText", myCostText);
  list("CurrencyIMG", CurrencyIMG);
  list("ClockAnim", ClockAnim);
  list("myButton", myButton);
  list("timeManager", timeManager);
  list("GreenButton", GreenButton);
  list("GrayButton", GrayButton);
  list("GrayClockFrame", GrayClockFrame);
  list("GrayClockArrow", GrayClockArrow);
  list("GrayClockArrowBlur", GrayClockArrowBlur);
}

void PlusTimeButton::ListActions(engine::ActionTable& table) {
  table("PlusTime", this, &PlusTimeButton::PlusTime);
}

// Extra time is closed once the player has continued after a loss, and throughout in multiplayer.
// Without a session only the game type decides.
bool PlusTimeButton::Refused() {
  const auto session = currentSession();
  return (session && session->PlayerContinuedAfterLose) ||
         GameFlow_Template::gameType() == GameType::Multiplayer;
}

void PlusTimeButton::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  SetGray(Refused());
  UpdateText();
}

void PlusTimeButton::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Game_TimerStateChanged::RegisterListener(this, &PlusTimeButton::OnTimerState);
  GEvent_Game_HintLaunched::RegisterListener(this, &PlusTimeButton::OnHintLaunched);
  GEvent_Game_UpdateHints::RegisterListener(this, &PlusTimeButton::OnUpdateHints);
  Controller::GEvent_Game_Lose_PlayerContinues::RegisterListener(
      this, &PlusTimeButton::OnPlayerContinues);
}

void PlusTimeButton::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Game_TimerStateChanged::UnregisterListener(this, &PlusTimeButton::OnTimerState);
  GEvent_Game_HintLaunched::UnregisterListener(this, &PlusTimeButton::OnHintLaunched);
  GEvent_Game_UpdateHints::UnregisterListener(this, &PlusTimeButton::OnUpdateHints);
  Controller::GEvent_Game_Lose_PlayerContinues::UnregisterListener(
      this, &PlusTimeButton::OnPlayerContinues);
}

void PlusTimeButton::OnTimerState(const GEvent_Game_TimerStateChanged& event) {
  // Follows the timer alone, not Refused. The button can therefore be active while extra time is
  // closed, and PlusTime has to make that check itself.
  if (myButton) myButton->Interactable(event.IsActive);
}

engine::Animator* PlusTimeButton::ButtonAnimator() const {
  return myButton ? myButton->myAnimator.Get() : nullptr;
}

int PlusTimeButton::GetInventory() const { return PowerUpFeedback::Balance(CurrencyManager::TIME); }

void PlusTimeButton::Animate() {
  // An animator without this state is left alone.
  if (ClockAnim && ClockAnim->HasState("Anim")) ClockAnim->Play("Anim");
}

void PlusTimeButton::PlusTime() {
  // Comes before the balance check, so a player who may not use extra time now is not offered free
  // coins for it; only an empty balance brings the offer.
  if (!TimerManager::TimerIsActive || Refused()) {
    PowerUpFeedback::Refuse(ButtonAnimator());
    return;
  }
  if (GetInventory() <= 0) {
    PowerUpFeedback::Refuse(ButtonAnimator());
    PowerUpFeedback::OfferFreeCoins(GC());
    return;
  }
  // Spent before it is announced, so that the labels that hear of it show what is left.
  PowerUpFeedback::Spend(CurrencyManager::TIME, 1);
  // Lowered by one for each use and only while above 0, so it stops at 0.
  if (const auto profile = Profile::instance(); profile && profile->HintDiscountRemaining > 0) {
    --profile->HintDiscountRemaining;
  }
  doTimeHint();
}

// Changes the session first, so that Fire_Update gets the TimeTaken that PlusTime_Help left. The
// sound, the animation and the event follow even without a session.
void PlusTimeButton::doTimeHint() {
  const auto session = currentSession();
  if (session) {
    session->PlusTime_Help();
    if (timeManager) {
      const int limit = session->puzzle ? session->puzzle->PuzzleParameters.Time_Seconds : 0;
      timeManager->Fire_Update(session->TimeTaken, limit, true);
    }
  }
  PowerUpFeedback::PlaySound("hint_time");
  PowerUpFeedback::Animate(ButtonAnimator(), 1, "Down");
  // Announced last, when the unit is spent and the session already has its extra time.
  LaunchHintEvent();
}

void PlusTimeButton::LaunchHintEvent() {
  GEvent_Game_HintLaunched event;
  event.HintLaunched = this;
  event.Description = "Game: extra time was used";
  event.FireEvent();
}

void PlusTimeButton::UpdateText() {
  // With 3 owned the label reads "x 3" and the currency image is hidden; with 0 it reads "0" and
  // the image shows.
  const int owned = GetInventory();
  if (myCostText) myCostText->text = owned != 0 ? "x " + std::to_string(owned) : "0";
  if (CurrencyIMG) CurrencyIMG->Owner().SetActive(owned == 0);
}

// Shows one of the two buttons and hides the other, and enables the clock's gradients only for the
// gray look.
void PlusTimeButton::SetGray(bool gray) {
  if (GreenButton) GreenButton->SetActive(!gray);
  if (GrayButton) GrayButton->SetActive(gray);
  for (const auto& gradient : {GrayClockFrame, GrayClockArrow, GrayClockArrowBlur}) {
    if (gradient) gradient->SetEnabled(gray);
  }
}

}  // namespace game
