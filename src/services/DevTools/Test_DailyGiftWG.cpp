/*
 * Switches a daily gift widget between its ready look and its countdown look. UpdateData asks the
 * gift manager and passes the answer to UpdateUI; _clockUpdater repeats this when the countdown
 * that UpdateClock shows is nearly over. The manager is looked up on each use and may be absent.
 */
#include "services/DevTools/Test_DailyGiftWG.h"

#include <chrono>
#include <utility>

#include "core/Extensions/TimeSpans.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"

namespace game {

void Test_DailyGiftWG::UpdateUI(bool active) {
  if (ActiveGO) ActiveGO->SetActive(active);
  if (DisabledGO) DisabledGO->SetActive(!active);
  // Set at once, so the countdown does not show an old text until the next tick.
  if (!active) UpdateClock();
}

bool Test_DailyGiftWG::UpdateClock() {
  const auto gifts = DailyGiftManager_Template::i();
  // False keeps _clockUpdater from asking a manager that is not there.
  if (!gifts) return false;
  const TimeSpan left = gifts->TimeToNextGift();
  if (ClockText) ClockText->text = Extensions::ToString_HourToSeconds_hmsFormat(left);
  return left < std::chrono::seconds(1);
}

void Test_DailyGiftWG::UpdateData(std::function<void()> after) {
  const auto gifts = DailyGiftManager_Template::i();
  // Without a manager `after` is not run.
  if (!gifts) return;
  // If the answer comes after the widget is destroyed, the handle tests false and `after` is
  // dropped too.
  const engine::Handle<Test_DailyGiftWG> self(this);
  gifts->IsGiftReady([self, after = std::move(after)](bool ready) {
    if (!self) return;
    self->UpdateUI(ready);
    if (after) after();
  });
}

void Test_DailyGiftWG::GetGift() {
  if (const auto gifts = DailyGiftManager_Template::i()) gifts->GivePlayerDailyGift(false);
  // Shown without waiting for an answer from the manager.
  UpdateUI(false);
}

void Test_DailyGiftWG::giftRecieved_listener(const DailyGift& /*gift*/) { UpdateUI(false); }

engine::Task Test_DailyGiftWG::_clockUpdater() {
  float counter = 0;
  for (;;) {
    co_await engine::Seconds(1);
    if (DisabledGO && DisabledGO->IsActive() && UpdateClock()) UpdateData();
    counter += engine::Time::Delta();
    if (counter > 5) {
      UpdateData();
      counter = 0;
    }
  }
}

void Test_DailyGiftWG::ListFields(engine::FieldList& list) {
  list("ActiveGO", ActiveGO);
  list("DisabledGO", DisabledGO);
  list("ClockText", ClockText);
}

void Test_DailyGiftWG::ListActions(engine::ActionTable& table) {
  table("GetGift", this, &Test_DailyGiftWG::GetGift);
  table("_Debug_Cheat", this, &Test_DailyGiftWG::_Debug_Cheat);
  table("_Debug_OpenDailyGiftPopUp", this, &Test_DailyGiftWG::_Debug_OpenDailyGiftPopUp);
  table("_Debug_Cheat_Calendar", this, &Test_DailyGiftWG::_Debug_Cheat_Calendar);
}

}  // namespace game
