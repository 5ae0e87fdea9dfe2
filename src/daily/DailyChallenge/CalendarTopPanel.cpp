/*
 * Turns the session's challenge into the heading's text, from the day number and year it holds to
 * a localized day and month.
 */
#include "daily/DailyChallenge/CalendarTopPanel.h"

#include <chrono>

#include "daily/DailyChallenge/CalendarChallenge.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/DateTexts.h"
#include "ui/Localization/Localization.h"

namespace game {

std::string CalendarTopPanel::GetTopPanelInfo(const std::shared_ptr<LevelSession>& currentSession) {
  if (!currentSession) return {};
  // The level id is the day's number within its year, so the year matters: after February, the
  // same number falls one date earlier in a leap year.
  const auto date =
      CalendarChallenge::DateTimeFromYearAndDay(currentSession->CalLevelID, currentSession->CalYear)
          .CalendarDate();
  return DateTexts::DayAndMonth(static_cast<unsigned>(date.day()),
                                static_cast<unsigned>(date.month()));
}

void CalendarTopPanel::ListFields(engine::FieldList& list) {
  list("CalendarMainText", CalendarMainText);
}

}  // namespace game
