#pragma once

#include <memory>
#include <vector>

#include "daily/DailyChallenge/WeekPanel.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// One month of the calendar: its name, the weekday letters and up to six rows of days.
class CalendarPanel : public engine::Component {
 public:
  static constexpr int AMOUNT_OF_LETTERS_ON_WEEK_DAYS = 1;

  engine::Handle<engine::Text> MonthText;
  /// The rows that take taps.
  std::vector<engine::Handle<WeekPanel>> WeekPanels;
  /// Rows drawn from the same weeks that only show them.
  std::vector<engine::Handle<WeekPanel>> WeekPanels_Texts;
  /// The Sunday column of the header: first when weeks start on Sunday, last otherwise.
  engine::Handle<engine::Object> SundayTransform;
  /// Monday to Sunday, in the scene's order.
  std::vector<engine::Handle<engine::Text>> DaysText;

  /// `month` counts from 1. An empty list of weeks leaves every row hidden.
  void Initialize(const std::shared_ptr<LevelSession>& session, int month,
                  const std::vector<CalendarWeek>& weeks, const CalendarClickAction& ClickAction,
                  bool USCulture);
  static void InitWeek(const std::vector<engine::Handle<WeekPanel>>& rows,
                       const std::vector<CalendarWeek>& weeks,
                       const std::shared_ptr<LevelSession>& session,
                       const CalendarClickAction& ClickAction);
  void UpdateDays();

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
