// Placeholders until the calendar is built: a calendar without days.
#include "daily/DailyChallenge/CalendarChallenge.h"

#include "gameplay/Session/LevelSession.h"

namespace game {

bool CalendarMonth::ContainsToday(std::optional<DateTime>) const { return false; }
std::vector<std::chrono::weekday> CalendarMonth::GetWeekTemplate(bool) { return {}; }
std::vector<CalendarWeek> CalendarMonth::GetWeeks_UnClamped(bool) const { return {}; }
CalendarDay_Week CalendarMonth::SearchForDefaultDay(const LevelSession*) const { return {}; }
int CalendarMonth::GetAmountOfDaysBeated() const { return 0; }
float CalendarMonth::GetBeatedMonth() const { return 0; }
bool CalendarMonth::IsMonthBeated() const { return false; }
bool CalendarMonth::IsAmountOfDaysBeated(int) const { return false; }
bool CalendarYear::ContainsToday(std::optional<DateTime>) const { return false; }
const CalendarMonth* CalendarYear::GetTodaysMonth(std::optional<DateTime>) const { return nullptr; }
bool Calendar::ContainsToday(std::optional<DateTime>) const { return false; }
const CalendarYear* Calendar::GetTodaysYear(std::optional<DateTime>) const { return nullptr; }
const CalendarMonth* Calendar::GetTodaysMonth(std::optional<DateTime>) const { return nullptr; }
bool Calendar::CheckIfValidMonthAndYear(int, int) const { return false; }
const CalendarMonth* Calendar::GetMonth(int, int) const { return nullptr; }

DateTime Calendar_Extension::FirstDayOfMonth(DateTime date) { return date; }
DateTime Calendar_Extension::LastDayOfMonth(DateTime date) { return date; }
DateTime Calendar_Extension::FirstDayOfYear(DateTime date) { return date; }
DateTime Calendar_Extension::LastDayOfYear(DateTime date) { return date; }

DateTime CalendarChallenge::FirstDay() { return {}; }
DateTime CalendarChallenge::LastDay() { return Now().Date(); }
DateTime CalendarChallenge::Now() { return DateTime::Now(); }
bool CalendarChallenge::DefaultUSCulture() { return false; }
std::shared_ptr<Calendar> CalendarChallenge::GetCalendar(CalendarMode, bool, bool,
                                                         std::optional<DateTime>,
                                                         std::optional<DateTime>) {
  myCalendar = std::make_shared<Calendar>();
  return myCalendar;
}
DayStateEnum CalendarChallenge::GetLevelStatus(const std::vector<LevelProfile_Challenge>&, DateTime,
                                               DateTime, DateTime) {
  return DayStateEnum::Default;
}
std::optional<DateTime> CalendarChallenge::OlderChallengePlayed(
    const std::vector<LevelProfile_Challenge>&) {
  return std::nullopt;
}
std::optional<DateTime> CalendarChallenge::OlderCurrentSessionPlaying() { return std::nullopt; }
bool CalendarChallenge::IsTodayChallengeAvalaible() { return false; }
DateTime CalendarChallenge::DateTimeFromYearAndDay(int, int year) {
  return DateTime(std::chrono::year_month_day(std::chrono::year(year), std::chrono::January,
                                              std::chrono::day(1)));
}
std::string CalendarChallenge::ToShortStringDate(int, int, bool) { return {}; }
CalendarChallenge::CalendarCompletedStats CalendarChallenge::GetCalendarStats(
    std::shared_ptr<Calendar>) {
  return {};
}
int CalendarChallenge::StarsADay(const CalendarDay_Week&) { return 0; }

}  // namespace game
