/*
 * Turns the cell and point of a drag into preview events, and a drop into a spend followed by a
 * dropped event. The drag's check is set when the listeners are registered.
 */
#include "gameplay/PowerUps/CrossButton.h"

#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/PowerUpFeedback.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace game {

void CrossButton::ListFields(engine::FieldList& list) {
  list("myDrag", myDrag);
  list("CrossHintAnimator", CrossHintAnimator);
  list("TemplateAnim", TemplateAnim);
}

void CrossButton::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  // An unset check lets a press pass, so without this line a press could start a drag.
  if (myDrag) myDrag->MoneyCheker = &CrossButton::MoneyCheck;
  PowerUpFeedback::Hear(myDrag.Get(), *this);
}

void CrossButton::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  PowerUpFeedback::StopHearing(myDrag.Get());
}

int CrossButton::GetInventory() const { return PowerUpFeedback::Balance(CurrencyManager::CROSS); }

void CrossButton::Animate() {
  if (CrossHintAnimator && CrossHintAnimator->HasState("Anim")) CrossHintAnimator->Play("Anim");
}

void CrossButton::FailedCheck_listener(bool moneyCheckFailed) {
  PowerUpFeedback::RefuseDrag(TemplateAnim.Get(), moneyCheckFailed, GC());
}

// An empty cell is passed on too; it is what hides the preview.
void CrossButton::UpdatePosition(std::optional<IntVector> cell, engine::Vec2 point) {
  GEvent_UI_CrossPreviewUpdate event;
  event.Position = cell;
  event.MousePosition = point;
  event.FireEvent();
}

void CrossButton::FinalPosition(std::optional<IntVector> cell, engine::Vec2 point) {
  // The order matters: Spend runs only with a cell under the finger and a positive balance, so a
  // drop beside the board costs nothing.
  const bool valid =
      cell && GetInventory() > 0 && PowerUpFeedback::Spend(CurrencyManager::CROSS, 1);
  if (valid) LaunchHintEvent();
  // Sent for a refused drop as well, with Valid false, so that the preview can hide.
  GEvent_UI_CrossDropped event;
  event.Valid = valid;
  event.Position = cell;
  event.MousePosition = point;
  event.FireEvent();
}

void CrossButton::LaunchHintEvent() {
  GEvent_Game_HintLaunched event;
  event.HintLaunched = this;
  event.Description = "Game: a cross was dropped";
  event.FireEvent();
}

}  // namespace game
