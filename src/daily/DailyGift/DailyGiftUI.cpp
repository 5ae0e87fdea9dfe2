/*
 * Switches a gift display between a ready button and a countdown, following what the manager
 * answers. Refresh asks the manager and Show applies the answer, once on enabling and then on each
 * timer tick if Auto_CheckWithTime_System is set. Answers may arrive after the object is gone, so
 * the callbacks hold a handle and test it first.
 */
#include "daily/DailyGift/DailyGiftUI.h"

#include "core/Extensions/TimeSpans.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

void DailyGiftUI::OnEnabled() {
  if (Auto_CheckWithTime_System) {
    // Removing first keeps a single registration even if the component is enabled twice in a row.
    TimeSystem::OnTimerUpdate.Remove(this, &DailyGiftUI::OnTick);
    TimeSystem::OnTimerUpdate.Add(this, &DailyGiftUI::OnTick);
  }
  Refresh();
  const auto manager = DailyGiftManager_Template::instance();
  if (!manager) return;
  const engine::Handle<DailyGiftUI> self(this);
  // This request stores the answer in isGiftRdy, while the one in Refresh only passes its answer
  // to Show.
  manager->IsGiftReady([self](bool ready) {
    if (self) self->isGiftRdy = ready;
  });
}

void DailyGiftUI::OnDisabled() { TimeSystem::OnTimerUpdate.Remove(this, &DailyGiftUI::OnTick); }

void DailyGiftUI::Refresh() {
  const auto manager = DailyGiftManager_Template::instance();
  // Without a manager the display falls back to the look of a gift that is not ready.
  if (!manager) return Show(false);
  const engine::Handle<DailyGiftUI> self(this);
  // The answer may come later; the look follows it when it does.
  manager->IsGiftReady([self](bool ready) {
    if (self) self->Show(ready);
  });
}

void DailyGiftUI::Show(bool ready) {
  if (GiftReadyButton) GiftReadyButton->SetActive(ready);
  if (GiftReadyText) GiftReadyText->SetActive(ready);
  if (GiftNotReadyText) GiftNotReadyText->SetActive(!ready);
  if (TimerText) TimerText->Owner().SetActive(!ready);
  if (CheatButton) CheatButton->Owner().SetActive(false);
  const auto manager = DailyGiftManager_Template::instance();
  // The text is written only while it is visible, which the lines above have just decided, so a
  // ready gift skips the time calculation.
  if (TimerText && TimerText->Owner().IsActive() && manager) {
    TimerText->text = Extensions::ToString_DaysToSeconds_digitalFormat(manager->TimeToNextGift());
  }
}

void DailyGiftUI::GetGift() {
  // With OpenPopUp off, a tap on the button has no effect.
  if (OpenPopUp) PopUp_Template::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
}

void DailyGiftUI::ListFields(engine::FieldList& list) {
  list("Auto_CheckWithTime_System", Auto_CheckWithTime_System);
  list("GiftReadyText", GiftReadyText);
  list("GiftReadyButton", GiftReadyButton);
  list("GiftNotReadyText", GiftNotReadyText);
  list("TimerText", TimerText);
  list("CheatButton", CheatButton);
  list("OpenPopUp", OpenPopUp);
}

void DailyGiftUI::ListActions(engine::ActionTable& table) {
  table("GetGift", this, &DailyGiftUI::GetGift);
}

}  // namespace game
