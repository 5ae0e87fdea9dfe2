/*
 * Decides whether to offer the day's gift and reports back to the caller. Both checks first wait
 * until no chest is open, then read the manager's stored readiness and show the pop-up. A caller
 * hears false at once when nothing is shown, or true after the pop-up has closed.
 */
#include "daily/DailyGift/DailyGiftChecker.h"

#include "GameFlow/GameFlow_Template.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "daily/DailyGift/DailyGiftPanelUI.h"
#include "progression/Rewards/ChestPopUp.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

/// Shows the pop-up and has `closed` called when it has closed; false when it could not be shown.
bool Offer(std::function<void()> closed) {
  PopUp_Template::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
  // Tested before listening, since a pop-up that did not open would not bring the closing that the
  // caller waits for.
  if (!PopUp_Template::IsAdvancedPopUpActive(PopUp::DAILYGIFT_ADV_POPUP)) return false;
  DailyGiftPanelUI::OnClosePopUp.AddUnowned([closed] { closed(); });
  return true;
}

bool GiftDue() {
  const auto manager = DailyGiftManager_Template::instance();
  return manager && manager->Instant_Gift_Rdy();
}

}  // namespace

void DailyGiftChecker::Check_DailyGift(GameController_Template::GCCheckParameters parameters) {
  const auto callback = parameters.Callback;
  const int id = parameters.ID;
  if (GameFlow_Template::gameType() != GameType::Normal) return callback(false, id);
  ChestPopUp::WhenNoneIsOpen([callback, id] {
    // Readiness is read inside the wait, so a gift given while the chest was open counts. `Offer`
    // runs only when a gift is due.
    if (!GiftDue() || !Offer([callback, id] { callback(true, id); })) callback(false, id);
  });
}

void DailyGiftChecker::Check_DailyGift(const std::function<void(bool)>& callback) {
  const auto answer = [callback](bool offered) {
    if (callback) callback(offered);
  };
  ChestPopUp::WhenNoneIsOpen([answer] {
    if (!GiftDue() || !Offer([answer] { answer(true); })) answer(false);
  });
}

}  // namespace game
