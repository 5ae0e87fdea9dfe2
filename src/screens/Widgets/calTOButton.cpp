/*
 * Registers three button actions by name and turns each into a step toward the daily challenges.
 * Two of them start a coroutine that pauses briefly before it acts; the third fires a fade event
 * and leaves the step to its finish callback.
 */
#include "screens/Widgets/calTOButton.h"

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GEvent_Game_FakeBG.h"

namespace game {

void calTOButton::ListActions(engine::ActionTable& table) {
  table("LoadLevelsMenu", this, &calTOButton::LoadLevelsMenu);
  table("LoadChallenges_Menu", this, &calTOButton::LoadChallenges_Menu);
  table("LoadChallenge_ForegroundFade", this, &calTOButton::LoadChallenge_ForegroundFade);
}

void calTOButton::LoadLevelsMenu() { Start(OpenCalendarLater()); }

void calTOButton::LoadChallenges_Menu() { Start(OpenChallengeLater()); }

engine::Task calTOButton::OpenCalendarLater() {
  co_await engine::Seconds(0.1f);
  AdManager::Banner_Hide();
  GameFlow_Challenge::ChallengeButtonClicked();
}

engine::Task calTOButton::OpenChallengeLater() {
  co_await engine::Seconds(0.1f);
  GameFlow_Challenge::ChallengeButton_Menu_Clicked();
}

void calTOButton::LoadChallenge_ForegroundFade() {
  AdManager::Banner_Hide();
  GEvent_Game_FakeBG event;
  event.Active = true;
  event.Time = 0.5f;
  // The calendar step hangs on the fade's end instead of a wait here; the float passed in is
  // ignored.
  event.OnFinish = [](float) { GameFlow_Challenge::ChallengeButtonClicked(); };
  event.FireEvent();
}

}  // namespace game
