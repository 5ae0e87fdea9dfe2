#pragma once

#include <memory>
#include <vector>

#include "daily/DailyChallenge/CalendarPanel.h"
#include "daily/DailyChallenge/CalendarSlidePanel.h"

namespace game {

/// The month grid, which slides to the next or the previous month.
class CalendarStaticPanel : public CalendarSlidePanel {
 public:
  /// Set while the grid slides; month changes and day taps wait for it.
  static inline bool AnimationHappening = false;

  engine::Handle<CalendarPanel> MainCalendarPanel;
  engine::Handle<engine::Object> MainCalendarTransform;
  engine::Handle<CalendarPanel> FakeCalendarPanel;
  engine::Handle<engine::Object> FakeCalendarTransform;

  void ChangeMainPanelInstant(const std::shared_ptr<LevelSession>& Session, int Month,
                              const std::vector<CalendarWeek>& weeks,
                              const CalendarClickAction& ClickAction, bool USCulture);
  /// Ignored while a slide runs.
  void Animate(bool forward, const std::shared_ptr<LevelSession>& Session, int Month,
               const std::vector<CalendarWeek>& Weeks, const CalendarClickAction& ClickAction,
               bool USCulture);
  void ANIMATOR_FINISHANIM() override;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnStart() override { HideSpare(); }
  engine::Object* MainElement() const override { return MainCalendarTransform.Get(); }
  engine::Object* SpareElement() const override { return FakeCalendarTransform.Get(); }
  bool& Happening() const override { return AnimationHappening; }

 private:
  // What the running slide shows, for the main grid at its end.
  std::vector<CalendarWeek> weeks;
  CalendarClickAction clickAction;
  bool usCulture = false;
  int month = 1;
  std::shared_ptr<LevelSession> session;
};

}  // namespace game
