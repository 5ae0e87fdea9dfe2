#pragma once

#include <memory>

#include "daily/DailyChallenge/CalendarCopaStaticPanel.h"
#include "daily/DailyChallenge/CalendarStaticPanel.h"
#include "daily/DailyChallenge/CalendarYearStaticPanel.h"
#include "daily/TouchManager/TouchManagerEnums.h"
#include "engine/base/Geometry.h"
#include "engine/objects/Actions.h"
#include "ui/Localization/Language.h"

namespace game {

class FakeFadeCanvas_RenderText;
class SafeAreaHelper;

/// The calendar screen: one month of daily challenges at a time, changed by the arrows or a
/// horizontal swipe. A tap on an open day starts or resumes its challenge.
class ChallengeCalendarController : public engine::Component {
 public:
  engine::Handle<SafeAreaHelper> safeAreaHelper;
  engine::Handle<CalendarStaticPanel> StaticPanel;
  engine::Handle<CalendarYearStaticPanel> YearStaticPanel;
  engine::Handle<CalendarCopaStaticPanel> CopaStaticPanel;
  /// Shown only when the calendar has the month before.
  engine::Handle<engine::Object> BackButton;
  /// Shown only when the calendar has the month after.
  engine::Handle<engine::Object> ForwardButton;
  engine::Handle<FakeFadeCanvas_RenderText> fakeFadeCanvas;
  /// Raised when the settings pop-up closes.
  engine::ActionList<> OnAPanelClose;

  std::shared_ptr<Calendar> calendar;
  /// Null when the calendar has no month at all, as on a device dated before its first day.
  const CalendarMonth* currentMonth = nullptr;
  bool currentUSCulture = false;

  static bool USCulture();
  static std::shared_ptr<LevelSession> ChallengeSession();

  void Init();
  void UpdateMonthButtons();
  void MoveMonth(bool forward);
  void DayButtonClicked(const CalendarDay_Week& dayClicked);
  void TouchManager_OnSwipeDetected(Swipe direction, engine::Vec2 velocity);
  void BackButtonPressed(bool anyPopUpOpen);
  void GoBackToMenu();
  void BackToNormalGameplay();
  void ShowSettings();
  void Panels_Close_Listener_Settings(bool);
  void LaunchOnAPanelClose();
  /// The month title keeps its text until the grid is drawn again; the label follows by itself.
  void langChanged_listener(Language) {}

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void OpenDay(int dayOfYear, int year);
  void FadeOutThen(std::function<void()> then);
  engine::Task OpenAfter(float seconds, int dayOfYear, int year);
  bool leaving_ = false;
};

}  // namespace game
