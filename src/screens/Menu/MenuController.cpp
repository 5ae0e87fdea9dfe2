/*
 * Runs the home screen. One frame after being enabled it covers the screen, hides the banner and
 * checks the day's gift, and it lifts the cover when that check answers. Play covers the screen as
 * well and goes on only when the handler of the cover event calls back. Handlers added to the
 * shared language and settings signals come off in OnDisabled.
 */
#include "screens/Menu/MenuController.h"

#include "Ads/Core/AdManager.h"
#include "Ads/Core/BannerCloser.h"
#include "daily/DailyGift/DailyGiftChecker.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/GameplayEvents.h"
#include "screens/Settings/SettingsPanelController.h"
#include "services/Cookies/Cookies.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

constexpr int kAllChecks = 63;

}  // namespace

void MenuController::OnEnabled() {
  MenuController_Template::OnEnabled();
  // Removed first, so that being enabled again without a disable in between leaves one handler,
  // not two.
  Localization::OnLanguageChange.Remove(this, &MenuController::OnLanguageChanged);
  Localization::OnLanguageChange.Add(this, &MenuController::OnLanguageChanged);
  bannerCloser.Stop();
  bannerCloser = Start(KeepBannerHidden());
  WaitFrame([this] { FirstFrame(); });
}

void MenuController::OnDisabled() {
  MenuController_Template::OnDisabled();
  Localization::OnLanguageChange.Remove(this, &MenuController::OnLanguageChanged);
  SettingsPanelController::DoOnClose.Remove(this, &MenuController::OnSettingsClosed);
  bannerCloser.Stop();
}

void MenuController::FirstFrame() {
  GEvent_GC_InitializeSatellites().FireEvent();
  AdManager::AdCheck_SetScene("HOME", kAllChecks);
  Change_FG(true, 0);
  if (TournamentButtonGO) TournamentButtonGO->SetActive(false);
  AdManager::Banner_Hide();
  // The check may answer after this screen is gone; the handle is then empty and nothing is
  // touched. The cover lifts whichever answer comes.
  const engine::Handle<MenuController> self(this);
  DailyGiftChecker::Check_DailyGift([self](bool) {
    if (self) self->Change_FG(false, 1);
  });
}

void MenuController::WaitFrame(std::function<void()> act) { Start(AfterAFrame(std::move(act))); }

// Takes the function by value: the coroutine outlives the call to WaitFrame and must own what it
// runs later.
engine::Task MenuController::AfterAFrame(std::function<void()> act) {
  co_await engine::NextFrame();
  act();
}

void MenuController::OnLanguageChanged(Language) {
  if (TournamentButtonGO) TournamentButtonGO->SetActive(false);
}

void MenuController::Change_FG(bool active, float time, std::function<void(float)> onFinish) {
  GEvent_Game_FakeBG event;
  event.Active = active;
  event.Time = time;
  event.OnFinish = std::move(onFinish);
  event.FireEvent();
}

void MenuController::PlayButtonClicked(int level_index) {
  Cookies::CloseCookies();
  AdManager::Banner_Hide();
  const engine::Handle<MenuController> self(this);
  Change_FG(true, 0.5f, [self, level_index](float) {
    // Names the base class to bypass virtual dispatch; a plain call would land in this override
    // again and cover the screen without end.
    if (self) self->MenuController_Template::PlayButtonClicked(level_index);
  });
}

void MenuController::ShowSettings() {
  Cookies::CloseCookies();
  // The settings signal is shared, so the menu listens only from here until the next close.
  SettingsPanelController::DoOnClose.Remove(this, &MenuController::OnSettingsClosed);
  SettingsPanelController::DoOnClose.Add(this, &MenuController::OnSettingsClosed);
  PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
}

void MenuController::OpenInfoRankPopUp() { PopUp_Template::ShowAdvancedPopUp("InfoPopUp"); }

void MenuController::TournamentButton() {
  // Matches cannot be played yet, so the button only hides itself.
  if (TournamentButtonGO) TournamentButtonGO->SetActive(false);
}

void MenuController::OnSettingsClosed(bool) {
  // Taken off before the emit: an action that opens the settings again adds the handler anew, and
  // a later removal would drop it.
  SettingsPanelController::DoOnClose.Remove(this, &MenuController::OnSettingsClosed);
  OnAPanelClose.Emit();
}

void MenuController::ListFields(engine::FieldList& list) {
  MenuController_Template::ListFields(list);
  list("TournamentButtonGO", TournamentButtonGO);
  list("ExtraTimeText", ExtraTimeText);
  list("myCanvas", myCanvas);
  list("OnAPanelClose", OnAPanelClose);
}

void MenuController::ListActions(engine::ActionTable& table) {
  table("PlayButtonClicked", this, &MenuController::PlayButtonClicked);
  table("ShowSettings", this, &MenuController::ShowSettings);
  table("OpenInfoRankPopUp", this, &MenuController::OpenInfoRankPopUp);
  table("TournamentButton", this, &MenuController::TournamentButton);
}

}  // namespace game
