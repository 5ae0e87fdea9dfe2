/*
 * Fills the view of one calendar month: its name, the weekday letters and the rows of days.
 * Initialize drives it all, passing the same weeks to two sets of rows through InitWeek and
 * refreshing the letters last.
 */
#include "daily/DailyChallenge/CalendarPanel.h"

#include <limits>
#include <string>

#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "ui/Localization/DateTexts.h"
#include "ui/Localization/Localization.h"

namespace game {

void CalendarPanel::Initialize(const std::shared_ptr<LevelSession>& session, int month,
                               const std::vector<CalendarWeek>& weeks,
                               const CalendarClickAction& ClickAction, bool USCulture) {
  if (MonthText) MonthText->text = DateTexts::Month(static_cast<unsigned>(month));
  if (SundayTransform) {
    if (USCulture) {
      SundayTransform->MoveToBack();
    } else {
      // The header's other columns keep their order, so moving Sunday alone switches between the
      // two kinds of week.
      SundayTransform->MoveToFront();
    }
  }
  InitWeek(WeekPanels, weeks, session, ClickAction);
  // These rows get an empty action, as taps belong to the first set.
  InitWeek(WeekPanels_Texts, weeks, session, {});
  UpdateDays();
}

void CalendarPanel::InitWeek(const std::vector<engine::Handle<WeekPanel>>& rows,
                             const std::vector<CalendarWeek>& weeks,
                             const std::shared_ptr<LevelSession>& session,
                             const CalendarClickAction& ClickAction) {
  if (rows.empty()) return;
  // Hiding every row first keeps a sixth row from lingering when a five-week month follows a
  // six-week one.
  for (const auto& row : rows) {
    if (row) row->Owner().SetActive(false);
  }
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    // Rows already filled stay visible; the remaining weeks are dropped.
    if (i >= rows.size() || !rows[i]) {
      Trace::LogError("Calendar Error: Not enough WeekPanels, or too many weeks on a month??");
      return;
    }
    rows[i]->Owner().SetActive(true);
    rows[i]->Initialize(weeks[i], session, ClickAction);
  }
}

void CalendarPanel::UpdateDays() {
  for (std::size_t i = 0; i < DaysText.size(); ++i) {
    if (!DaysText[i]) continue;
    // The keys count from 1, so DaysText[0], Monday, takes <WEEKDAY_1>.
    const auto name = Localization::Translate("<WEEKDAY_" + std::to_string(i + 1) + ">");
    DaysText[i]->text = engine::utf8::Substring(name, 0, AMOUNT_OF_LETTERS_ON_WEEK_DAYS);
  }
}

void CalendarPanel::ListFields(engine::FieldList& list) {
  list("MonthText", MonthText);
  list("WeekPanels", WeekPanels);
  list("WeekPanels_Texts", WeekPanels_Texts);
  list("SundayTransform", SundayTransform);
  list("DaysText", DaysText);
}

}  // namespace game
