/*
 * Turns the drag of the bomb icon into events. While the icon moves, its cell and point go out for
 * the preview; on the drop, one bomb is spent if possible and the result is announced. The button
 * does not touch the preview itself.
 */
#include "gameplay/PowerUps/BombButton.h"

#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/PowerUpFeedback.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace game {

void BombButton::ListFields(engine::FieldList& list) {
  list("myDrag", myDrag);
  list("BombAnimator", BombAnimator);
  list("TemplateAnim", TemplateAnim);
}

void BombButton::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  PowerUpFeedback::Hear(myDrag.Get(), *this);
}

void BombButton::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  PowerUpFeedback::StopHearing(myDrag.Get());
}

int BombButton::GetInventory() const { return PowerUpFeedback::Balance(CurrencyManager::BOMB); }

// The state is checked first, so an animator without "Anim" is left as it is.
void BombButton::Animate() {
  if (BombAnimator && BombAnimator->HasState("Anim")) BombAnimator->Play("Anim");
}

void BombButton::FailedCheck_listener(bool moneyCheckFailed) {
  PowerUpFeedback::RefuseDrag(TemplateAnim.Get(), moneyCheckFailed, GC());
}

// An empty cell is sent too, since that is what hides the preview when the finger leaves the
// board.
void BombButton::UpdatePosition(std::optional<IntVector> cell, engine::Vec2 point) {
  GEvent_UI_BombPreviewUpdate event;
  event.Position = cell;
  event.MousePosition = point;
  event.FireEvent();
}

void BombButton::FinalPosition(std::optional<IntVector> cell, engine::Vec2 point) {
  // The order matters: Spend is reached only with a cell and a stock above 0, so a drop beside the
  // board costs nothing.
  const bool valid = cell && GetInventory() > 0 && PowerUpFeedback::Spend(CurrencyManager::BOMB, 1);
  // The other buttons refresh their counts before the preview goes.
  if (valid) LaunchHintEvent();
  // Sent for a refused drop as well, because the preview is hidden on this event whatever Valid
  // says.
  GEvent_UI_BombDropped event;
  event.Valid = valid;
  event.Position = cell;
  event.MousePosition = point;
  event.FireEvent();
}

void BombButton::LaunchHintEvent() {
  GEvent_Game_HintLaunched event;
  event.HintLaunched = this;
  event.Description = "Game: a bomb was dropped";
  event.FireEvent();
}

}  // namespace game
