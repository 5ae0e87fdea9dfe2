/*
 * Drives the calendar screen from one piece of state, the shown month. OnStart leads to Init, at
 * once or when the safe area is ready; Init fetches the calendar, picks the month and fills the
 * panels. Arrows and swipes go through MoveMonth, which looks up the neighbouring month and slides
 * the panels together. A day tap may ask for confirmation first, then leaves through FadeOutThen,
 * as does the way back to the menu; the leaving flag lets only the first of these departures
 * through.
 */
#include "daily/DailyChallenge/ChallengeCalendarController.h"

#include <chrono>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Screen/SafeAreaHelper.h"
#include "daily/DailyChallenge/CalendarChallenge.h"
#include "daily/DailyChallenge/CalendarDates.h"
#include "daily/TouchManager/TouchManager.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/Session/LevelSession.h"
#include "screens/Settings/SettingsPanelController.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Fades/FakeFadeCanvas.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

constexpr int kAllChecks = 63;

void Play(const char* alias) {
  if (auto* sound = SoundSystem::i()) sound->PlayClipAlias(alias);
}

// Month arithmetic starts from day 1 because that day exists in every month. From January 31, one
// month more would be February 31, an invalid date. The year carries over too: January 2026 less
// one month is December 2025.
std::chrono::year_month_day FirstOf(const CalendarMonth& month) {
  return std::chrono::year{month.Year} /
         std::chrono::month{static_cast<unsigned>(month.MonthIndex)} / 1;
}

bool Shown(const engine::Handle<engine::Object>& object) { return object && object->IsActive(); }

}  // namespace

bool ChallengeCalendarController::USCulture() { return CalendarChallenge::DefaultUSCulture(); }

std::shared_ptr<LevelSession> ChallengeCalendarController::ChallengeSession() {
  auto* flow = GameFlow_Challenge::i();
  return flow ? flow->ChallengeSession() : nullptr;
}

void ChallengeCalendarController::OnEnabled() {
  if (auto flow = GameFlow_Template::i()) {
    // Each listener is removed before it is added, so enabling the screen again doesn't make one
    // press or swipe act twice.
    flow->OnAndroidBackButtonPress.Remove(this, &ChallengeCalendarController::BackButtonPressed);
    flow->OnAndroidBackButtonPress.Add(this, &ChallengeCalendarController::BackButtonPressed);
  }
  TouchManager::OnSwipeDetected.Remove(this,
                                       &ChallengeCalendarController::TouchManager_OnSwipeDetected);
  TouchManager::OnSwipeDetected.Add(this,
                                    &ChallengeCalendarController::TouchManager_OnSwipeDetected);
  Localization::OnLanguageChange.Remove(this, &ChallengeCalendarController::langChanged_listener);
  Localization::OnLanguageChange.Add(this, &ChallengeCalendarController::langChanged_listener);
}

void ChallengeCalendarController::OnDisabled() {
  if (!GameFlow_Template::isInstaceNull()) {
    if (auto flow = GameFlow_Template::i())
      flow->OnAndroidBackButtonPress.Remove(this, &ChallengeCalendarController::BackButtonPressed);
  }
  TouchManager::OnSwipeDetected.Remove(this,
                                       &ChallengeCalendarController::TouchManager_OnSwipeDetected);
  Localization::OnLanguageChange.Remove(this, &ChallengeCalendarController::langChanged_listener);
  // The screen may close while still waiting for the safe area; Init must not run on it
  // afterwards.
  if (safeAreaHelper)
    safeAreaHelper->OnSafeAreaFinished.Remove(this, &ChallengeCalendarController::Init);
}

void ChallengeCalendarController::OnStart() {
  if (fakeFadeCanvas) fakeFadeCanvas->FadeTo(0, 1, 1, {});
  AdManager::AdCheck_SetScene("CALENDAR", kAllChecks);
  // With no helper, or one already finished, there is no event to wait for, so Init runs directly.
  if (!safeAreaHelper || safeAreaHelper->SafeAreaFinished) {
    Init();
  } else {
    safeAreaHelper->OnSafeAreaFinished.Add(this, &ChallengeCalendarController::Init);
  }
}

void ChallengeCalendarController::Init() {
  // Init runs once for the event: a later one would throw the player back to the starting month.
  if (safeAreaHelper)
    safeAreaHelper->OnSafeAreaFinished.Remove(this, &ChallengeCalendarController::Init);
  currentUSCulture = USCulture();
  AdManager::Banner_Hide();
  calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, USCulture());
  // A plain pointer obtained from `calendar`. The two belong together: replacing the calendar
  // means looking the month up again.
  currentMonth = calendar->GetTodaysMonth();
  // When today's month isn't in the calendar, the month of the first challenge is tried instead.
  if (!currentMonth) {
    const auto first = CalendarChallenge::FirstDay().CalendarDate();
    currentMonth = calendar->GetMonth(CalendarDates::Month(first), CalendarDates::Year(first));
  }
  const auto session = ChallengeSession();
  if (!currentMonth) {
    // A device dated before the first challenge: the month of its date, with no days to play.
    const auto today = CalendarChallenge::Now().CalendarDate();
    const int month = CalendarDates::Month(today);
    // No weeks and no click action are passed. As currentMonth stays null, UpdateMonthButtons
    // hides both arrows and MoveMonth does nothing.
    if (StaticPanel) StaticPanel->ChangeMainPanelInstant(session, month, {}, {}, currentUSCulture);
    if (YearStaticPanel) YearStaticPanel->Init(CalendarDates::Year(today), month);
    if (CopaStaticPanel) CopaStaticPanel->Init(CalendarMonth(month, CalendarDates::Year(today)));
    UpdateMonthButtons();
    return;
  }
  // The grid's click action holds a handle, tested at each tap, instead of a bare `this`.
  const engine::Handle<ChallengeCalendarController> self(this);
  if (StaticPanel)
    StaticPanel->ChangeMainPanelInstant(
        session, currentMonth->MonthIndex, currentMonth->Weeks,
        [self](const CalendarDay_Week& day) {
          if (self) self->DayButtonClicked(day);
        },
        currentUSCulture);
  if (YearStaticPanel) YearStaticPanel->Init(currentMonth->Year, currentMonth->MonthIndex);
  if (CopaStaticPanel) CopaStaticPanel->Init(*currentMonth);
  UpdateMonthButtons();
}

void ChallengeCalendarController::UpdateMonthButtons() {
  // Both start false, so the arrows are hidden when there is no month. For December 2026 the
  // months looked up are November 2026 and January 2027.
  bool previous = false;
  bool next = false;
  if (calendar && currentMonth) {
    const auto first = FirstOf(*currentMonth);
    const auto before = first - std::chrono::months{1};
    const auto after = first + std::chrono::months{1};
    previous = calendar->CheckIfValidMonthAndYear(CalendarDates::Month(before),
                                                  CalendarDates::Year(before));
    next =
        calendar->CheckIfValidMonthAndYear(CalendarDates::Month(after), CalendarDates::Year(after));
  }
  if (BackButton) BackButton->SetActive(previous);
  if (ForwardButton) ForwardButton->SetActive(next);
}

void ChallengeCalendarController::MoveMonth(bool forward) {
  // The grid ignores Animate during a slide, so going on here would move currentMonth to April,
  // say, while the grid still ends on March.
  if (CalendarStaticPanel::AnimationHappening || !calendar || !currentMonth) return;
  const auto target = FirstOf(*currentMonth) + std::chrono::months{forward ? 1 : -1};
  const int month = CalendarDates::Month(target);
  const int year = CalendarDates::Year(target);
  const CalendarMonth* found = calendar->GetMonth(month, year);
  // The lookup comes before any change, so a missing month leaves the screen as it was, with only
  // a sound.
  if (!found) {
    Play("noclick");
    return;
  }
  currentMonth = found;
  const engine::Handle<ChallengeCalendarController> self(this);
  const CalendarClickAction click = [self](const CalendarDay_Week& day) {
    if (self) self->DayButtonClicked(day);
  };
  if (StaticPanel)
    StaticPanel->Animate(forward, ChallengeSession(), month, currentMonth->Weeks, click,
                         currentUSCulture);
  // The label takes the year before the month; both are plain ints, so a swap would compile.
  if (YearStaticPanel) YearStaticPanel->Animate(forward, year, month);
  if (CopaStaticPanel) CopaStaticPanel->Animate(forward, *currentMonth);
  // The arrows already match the new month while the slide runs; a tap on them before it ends is
  // dropped by the check at the top.
  UpdateMonthButtons();
  Play("turnpage");
}

void ChallengeCalendarController::TouchManager_OnSwipeDetected(Swipe direction, engine::Vec2) {
  // The page follows the finger: a swipe to the right brings the previous month. The arrow's
  // visibility decides whether that month can be reached, and other directions do nothing.
  if (direction == Swipe::Right && Shown(BackButton)) {
    MoveMonth(false);
  } else if (direction == Swipe::Left && Shown(ForwardButton)) {
    MoveMonth(true);
  }
}

// A day is identified by its number within the year plus the year, the same pair that the session
// keeps. A beaten day is refused before the current session is even looked at.
void ChallengeCalendarController::DayButtonClicked(const CalendarDay_Week& dayClicked) {
  if (leaving_) return;
  const auto date = dayClicked.Date.CalendarDate();
  const int dayOfYear = CalendarDates::DayOfYear(date);
  const int year = CalendarDates::Year(date);
  auto* flow = GameFlow_Challenge::i();
  if (flow && flow->IsChallengeBeated(dayOfYear, year)) {
    Play("noclick");
    return;
  }
  Play("click");
  const auto session = ChallengeSession();
  // The player is asked only when a session in progress belongs to another day. With day 62 of
  // 2026 under way, tapping day 62 opens it directly, while day 63 brings up the question.
  if (!session || session->NewSession ||
      (session->CalLevelID == dayOfYear && session->CalYear == year)) {
    OpenDay(dayOfYear, year);
    return;
  }
  const engine::Handle<ChallengeCalendarController> self(this);
  PopUp_Template::ShowPopUp("Sure_Challenge",
                            [self, dayOfYear, year](PopUpResponse answer, float closing) {
                              if (self && answer == PopUpResponse::Yes)
                                self->Start(self->OpenAfter(closing, dayOfYear, year));
                            });
}

engine::Task ChallengeCalendarController::OpenAfter(float seconds, int dayOfYear, int year) {
  // Gives the pop-up the closing time it reported before the fade begins. The screen isn't marked
  // as leaving during this wait, so OpenDay checks again: if the player has gone back to the menu
  // meanwhile, the day isn't opened.
  co_await engine::Seconds(seconds);
  OpenDay(dayOfYear, year);
}

void ChallengeCalendarController::OpenDay(int dayOfYear, int year) {
  if (leaving_) return;
  // Captures only the two numbers, so the action doesn't depend on this controller.
  FadeOutThen([dayOfYear, year] {
    if (auto* flow = GameFlow_Challenge::i())
      flow->GoToChallenge(dayOfYear, year, LoadingMode::Sync);
  });
}

void ChallengeCalendarController::FadeOutThen(std::function<void()> then) {
  // Raised before the fade and not lowered again by this class, so further taps or back presses
  // can't start a second departure.
  leaving_ = true;
  // Without a canvas the action runs at once, inside this call.
  if (!fakeFadeCanvas) {
    then();
    return;
  }
  fakeFadeCanvas->FadeTo(1, 0, 0.5f, [then = std::move(then)](float) { then(); });
}

void ChallengeCalendarController::BackButtonPressed(bool anyPopUpOpen) {
  // With a pop-up open, the press isn't for this screen.
  if (!anyPopUpOpen) GoBackToMenu();
}

void ChallengeCalendarController::GoBackToMenu() {
  if (leaving_) return;
  FadeOutThen([] {
    if (auto flow = GameFlow_Template::i()) flow->BackToMenu(false);
  });
}

void ChallengeCalendarController::BackToNormalGameplay() {
  if (auto flow = GameFlow_Template::i()) flow->GoToGame(-1);
}

void ChallengeCalendarController::ShowSettings() {
  // Opening the settings twice still leaves one listener, so OnAPanelClose is raised once for a
  // close.
  SettingsPanelController::DoOnClose.Remove(
      this, &ChallengeCalendarController::Panels_Close_Listener_Settings);
  SettingsPanelController::DoOnClose.Add(
      this, &ChallengeCalendarController::Panels_Close_Listener_Settings);
  PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
}

void ChallengeCalendarController::Panels_Close_Listener_Settings(bool) {
  // Listens for one close only; ShowSettings registers again the next time.
  SettingsPanelController::DoOnClose.Remove(
      this, &ChallengeCalendarController::Panels_Close_Listener_Settings);
  LaunchOnAPanelClose();
}

void ChallengeCalendarController::LaunchOnAPanelClose() { OnAPanelClose.Emit(); }

void ChallengeCalendarController::ListFields(engine::FieldList& list) {
  list("safeAreaHelper", safeAreaHelper);
  list("StaticPanel", StaticPanel);
  list("YearStaticPanel", YearStaticPanel);
  list("CopaStaticPanel", CopaStaticPanel);
  list("BackButton", BackButton);
  list("ForwardButton", ForwardButton);
  list("fakeFadeCanvas", fakeFadeCanvas);
  list("OnAPanelClose", OnAPanelClose);
}

void ChallengeCalendarController::ListActions(engine::ActionTable& table) {
  table("MoveMonth", this, &ChallengeCalendarController::MoveMonth);
  table("GoBackToMenu", this, &ChallengeCalendarController::GoBackToMenu);
  table("BackToNormalGameplay", this, &ChallengeCalendarController::BackToNormalGameplay);
  table("ShowSettings", this, &ChallengeCalendarController::ShowSettings);
  table("LaunchOnAPanelClose", this, &ChallengeCalendarController::LaunchOnAPanelClose);
  table("Init", this, &ChallengeCalendarController::Init);
  table("UpdateMonthButtons", this, &ChallengeCalendarController::UpdateMonthButtons);
}

}  // namespace game
