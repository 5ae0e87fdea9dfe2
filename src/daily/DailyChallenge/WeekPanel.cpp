/*
 * Fills one row of the calendar by pairing each day of the week with the button at the same index.
 * For each cell it works out whether the session is playing that day's challenge, and the button
 * then draws the mark and keeps the click action.
 */
#include "daily/DailyChallenge/WeekPanel.h"

#include "core/Trace.h"
#include "daily/DailyChallenge/CalendarDates.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Localization/Localization.h"

namespace game {
bool WeekPanel::IsCurrentChallenge(const CalendarDay& day,
                                   const std::shared_ptr<LevelSession>& session) {
  if (!session || session->NewSession || !session->puzzle) return false;
  const auto date = day.Date.CalendarDate();
  // A day's number comes back every year, so the year has to match too.
  if (CalendarDates::DayOfYear(date) != session->CalLevelID ||
      CalendarDates::Year(date) != session->CalYear)
    return false;
  const auto codes = Localization::LanguageShortCodes(Localization::SelectedLanguage());
  return !codes.empty() && session->puzzle->OriginalLang() == codes.front();
}

void WeekPanel::Initialize(const CalendarWeek& week, const std::shared_ptr<LevelSession>& session,
                           const CalendarClickAction& ActionClick) {
  for (std::size_t i = 0; i < week.Days.size(); ++i) {
    if (i >= Buttons.size() || !Buttons[i]) {
      // With 7 days and 5 buttons, indexes 0 to 4 are filled, then one error is logged and the
      // rest is left alone.
      Trace::LogError(
          "Calendar Error, Not enough DayButtons on WeekPanel or too many days ona CalendarWeek");
      return;
    }
    const auto& cell = week.Days[i];
    Buttons[i]->Initialize(cell, !cell.isEmpty && IsCurrentChallenge(cell, session), ActionClick);
  }
}

void WeekPanel::ListFields(engine::FieldList& list) { list("Buttons", Buttons); }

}  // namespace game
