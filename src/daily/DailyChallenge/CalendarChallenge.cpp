/*
 * Builds a calendar of daily challenges from the player's challenge history and answers questions
 * about it: states, dates and completion counts. GetCalendar takes a copy of the history, settles
 * the limits between which days are open, then walks day by day, giving each date a state from
 * GetLevelStatus and laying a month out in weeks once its last day is in. The record methods
 * search or count in that finished snapshot. A challenge is identified by day of year and year, so
 * DayOfYear and DateTimeFromYearAndDay must stay inverses of each other. The shared state is
 * myCalendar, which each GetCalendar call replaces.
 */
#include "daily/DailyChallenge/CalendarChallenge.h"

#include <fmt/core.h>

#include <algorithm>

#include "GameFlow/GameFlow_Challenge.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

using namespace std::chrono;

constexpr TimeSpan kOneDay = days(1);

sys_days DayOf(DateTime date) { return sys_days(date.CalendarDate()); }

DateTime DateAt(sys_days day) { return DateTime(year_month_day(day)); }

/// From 1.
int DayOfYear(DateTime date) {
  // The difference from 1 January counts from 0, hence the + 1: 1 March 2021 lies 59 days on, so
  // it is day 60, while 1 March 2024 is day 61.
  const auto ymd = date.CalendarDate();
  return static_cast<int>((sys_days(ymd) - sys_days(ymd.year() / January / 1)).count()) + 1;
}

int YearOf(DateTime date) { return static_cast<int>(date.CalendarDate().year()); }

// Needs both numbers, since day numbers repeat from year to year. The time of day in `date` plays
// no part.
bool IsOn(const LevelProfile_Challenge& entry, DateTime date) {
  return entry.CalLevelID == DayOfYear(date) && entry.CalYear == YearOf(date);
}

bool Won(const LevelProfile_Challenge& entry) { return entry.Beated > 0; }

std::vector<LevelProfile_Challenge> History() {
  // The list is returned by value, so GetCalendar can erase entries without touching the profile.
  // Without a profile the history is empty and no day counts as won.
  const auto profile = Profile::instance();
  if (!profile) return {};
  return profile->LevelHistory_Challenge;
}

/// The challenge under way, or null when there is none or it has not begun.
std::shared_ptr<LevelSession> SessionPlaying() {
  auto* flow = GameFlow_Challenge::i();
  if (!flow) return nullptr;
  auto session = flow->ChallengeSession();
  if (!session || session->NewSession) return nullptr;
  return session;
}

/// The position of a weekday in the columns of a week.
int ColumnOf(weekday day, bool USCulture) {
  // c_encoding runs from Sunday 0 to Saturday 6 and iso_encoding from Monday 1 to Sunday 7, hence
  // the - 1. Sunday lands in column 0 or column 6.
  return static_cast<int>(USCulture ? day.c_encoding() : day.iso_encoding() - 1);
}

bool HasEmptyCell(const CalendarWeek& week) {
  return std::ranges::any_of(week.Days, &CalendarDay_Week::isEmpty);
}

/// The lower limit of the backwards-progressive mode, which opens one day at a time backwards from
/// the oldest day played.
DateTime BackwardsLimit(const std::vector<LevelProfile_Challenge>& historic, DateTime upper) {
  const auto oldestWon = CalendarChallenge::OlderChallengePlayed(historic);
  const auto playing = CalendarChallenge::OlderCurrentSessionPlaying();
  // With nothing won and nothing under way, the lower limit equals the upper one, so the last day
  // alone is open.
  if (!oldestWon && !playing) return upper;
  // A win opens the day before it: an oldest win on 10 March gives 9 March.
  if (!playing) return *oldestWon - kOneDay;
  if (!oldestWon) return *playing;
  if (*oldestWon > *playing + kOneDay) return *playing - kOneDay;
  return *oldestWon - kOneDay;
}

}  // namespace

// Calendar records.

bool CalendarMonth::ContainsToday(std::optional<DateTime> today) const {
  // Stored days sit at midnight, so the time of day must be dropped before testing for equality.
  const DateTime date = today.value_or(CalendarChallenge::Now()).Date();
  return std::ranges::any_of(Days, [&](const CalendarDay& day) { return day.Date == date; });
}

std::vector<weekday> CalendarMonth::GetWeekTemplate(bool USCulture) {
  std::vector<weekday> columns;
  // For Monday first, i = 0 gives 1, Monday, and i = 6 wraps round to 0, Sunday. The order must
  // agree with ColumnOf, which places the days.
  for (unsigned i = 0; i < 7; ++i) columns.push_back(weekday(USCulture ? i : (i + 1) % 7));
  return columns;
}

// Pads the days with empty cells on both sides until they fill whole weeks, then cuts the row of
// cells into sevens. January 2021 runs from a Friday to a Sunday: with Monday first that is 4 + 31
// + 0 = 35 cells, or 5 weeks; with Sunday first it is 5 + 31 + 6 = 42 cells, or 6 weeks. Only the
// first day's column is worked out, so a gap in the dates would shift the days after it.
std::vector<CalendarWeek> CalendarMonth::GetWeeks_UnClamped(bool USCulture) const {
  if (Days.empty()) return {};
  auto days = Days;
  std::ranges::stable_sort(days, {}, &CalendarDay::Date);
  const int leading = ColumnOf(weekday(DayOf(days.front().Date)), USCulture);
  const int trailing = 6 - ColumnOf(weekday(DayOf(days.back().Date)), USCulture);

  std::vector<CalendarDay_Week> cells(leading);
  for (const auto& day : days) cells.emplace_back(day);
  cells.resize(cells.size() + trailing);

  std::vector<CalendarWeek> weeks;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i % 7 == 0) weeks.push_back({static_cast<int>(weeks.size()), {}});
    weeks.back().Days.push_back(cells[i]);
  }
  return weeks;
}

CalendarDay_Week CalendarMonth::SearchForDefaultDay(const LevelSession* session) const {
  if (Weeks.empty() || Weeks.front().Days.empty()) return {};
  const CalendarDay_Week& first = Weeks.front().Days.front();
  const CalendarDay_Week* latestOpen = nullptr;
  const CalendarDay_Week* latestInBounds = nullptr;
  for (const auto& week : Weeks) {
    for (const auto& cell : week.Days) {
      // The challenge in progress is returned at once, whatever its state, because this test comes
      // before the bounds check. Empty cells are ruled out first, as their minimum date is no real
      // day.
      if (session && !session->NewSession && !cell.isEmpty &&
          DayOfYear(cell.Date) == session->CalLevelID && YearOf(cell.Date) == session->CalYear) {
        return cell;
      }
      // Empty cells are built out of bounds, so this skips them along with the locked days.
      if (!cell.inBounds) continue;
      if (cell.State == DayStateEnum::Unlocked &&
          cell.Date > (latestOpen ? *latestOpen : first).Date)
        latestOpen = &cell;
      if (cell.Date > (latestInBounds ? *latestInBounds : first).Date) latestInBounds = &cell;
    }
  }
  if (latestOpen) return *latestOpen;
  if (latestInBounds) return *latestInBounds;
  return first;
}

int CalendarMonth::GetAmountOfDaysBeated() const {
  return static_cast<int>(std::ranges::count(Days, DayStateEnum::Beated, &CalendarDay::State));
}

float CalendarMonth::GetBeatedMonth() const {
  // Avoids dividing zero by zero, and keeps a month without days from counting as beaten.
  if (Days.empty()) return 0;
  return static_cast<float>(GetAmountOfDaysBeated()) / static_cast<float>(Days.size());
}

// Equal counts divide to exactly 1. Locked days are in the total too, so a month widened past
// today stays below 1 until it is over.
bool CalendarMonth::IsMonthBeated() const { return GetBeatedMonth() >= 1; }

bool CalendarMonth::IsAmountOfDaysBeated(int days) const { return GetAmountOfDaysBeated() >= days; }

bool CalendarYear::ContainsToday(std::optional<DateTime> today) const {
  return GetTodaysMonth(today) != nullptr;
}

// The pointer leads into this year's own list, so it must not outlive the calendar or a change to
// its months.
const CalendarMonth* CalendarYear::GetTodaysMonth(std::optional<DateTime> today) const {
  const auto found = std::ranges::find_if(
      Months, [&](const CalendarMonth& month) { return month.ContainsToday(today); });
  return found == Months.end() ? nullptr : &*found;
}

bool Calendar::ContainsToday(std::optional<DateTime> today) const {
  return GetTodaysYear(today) != nullptr;
}

const CalendarYear* Calendar::GetTodaysYear(std::optional<DateTime> today) const {
  const auto found = std::ranges::find_if(
      Years, [&](const CalendarYear& year) { return year.ContainsToday(today); });
  return found == Years.end() ? nullptr : &*found;
}

const CalendarMonth* Calendar::GetTodaysMonth(std::optional<DateTime> today) const {
  const auto* year = GetTodaysYear(today);
  return year ? year->GetTodaysMonth(today) : nullptr;
}

bool Calendar::CheckIfValidMonthAndYear(int Month, int Year) const {
  return GetMonth(Month, Year) != nullptr;
}

// Null when the built range does not reach that month, which is what CheckIfValidMonthAndYear
// relies on.
const CalendarMonth* Calendar::GetMonth(int Month, int Year) const {
  for (const auto& year : Years) {
    if (year.Year != Year) continue;
    for (const auto& month : year.Months) {
      if (month.MonthIndex == Month) return &month;
    }
  }
  return nullptr;
}

// Date steps.

DateTime Calendar_Extension::FirstDayOfMonth(DateTime date) {
  const auto ymd = date.CalendarDate();
  return DateTime(ymd.year() / ymd.month() / 1);
}

DateTime Calendar_Extension::LastDayOfMonth(DateTime date) {
  const auto ymd = date.CalendarDate();
  return DateTime(ymd.year() / ymd.month() / last, date.TimeOfDay());
}

DateTime Calendar_Extension::FirstDayOfYear(DateTime date) {
  return DateTime(date.CalendarDate().year() / January / 1);
}

DateTime Calendar_Extension::LastDayOfYear(DateTime date) {
  return DateTime(date.CalendarDate().year() / December / 31);
}

// The calendar.

DateTime CalendarChallenge::FirstDay() { return DateTime(year(2021) / January / 1); }

DateTime CalendarChallenge::LastDay() { return Now().Date(); }

DateTime CalendarChallenge::Now() { return DateTime::Now(); }

bool CalendarChallenge::DefaultUSCulture() {
  return Localization::SelectedLanguage() == Language::English;
}

std::shared_ptr<Calendar> CalendarChallenge::GetCalendar(CalendarMode mode,
                                                         bool Backwards_ProgresiveMode,
                                                         bool USCulture,
                                                         std::optional<DateTime> startDay,
                                                         std::optional<DateTime> endDay) {
  auto historic = History();
  // Aborted entries go before the limits and states are worked out, so they neither mark a day as
  // beaten nor move the backwards limit.
  std::erase_if(historic, [](const auto& entry) { return entry.LevelAborted; });
  myCalendar = std::make_shared<Calendar>();

  const DateTime firstDay = startDay ? startDay->Date() : FirstDay();
  const DateTime lastDay = endDay ? endDay->Date() : LastDay();
  DateTime lower = firstDay;
  const DateTime upper = lastDay;
  // The backwards limit can fall before the first day, for instance after a win on that very day,
  // so the later of the two is taken.
  if (Backwards_ProgresiveMode) lower = std::max(firstDay, BackwardsLimit(historic, upper));

  DateTime from = firstDay;
  DateTime to = lastDay;
  // Widening changes which days are listed, not which are open. With 10 March as the last day,
  // FullMonth lists up to 31 March, and 11 to 31 March come out as LockedAhead.
  if (mode == CalendarMode::FullMonth) {
    from = Calendar_Extension::FirstDayOfMonth(firstDay);
    to = Calendar_Extension::LastDayOfMonth(lastDay).Date();
  } else if (mode == CalendarMode::FullYear) {
    from = Calendar_Extension::FirstDayOfYear(firstDay);
    to = Calendar_Extension::LastDayOfYear(lastDay);
  }

  auto& years = myCalendar->Years;
  // The month being filled: its weeks are laid out once its last day is in.
  CalendarMonth* open = nullptr;
  const auto close = [&] {
    if (open) open->Weeks = open->GetWeeks_UnClamped(USCulture);
    open = nullptr;
  };
  for (sys_days day = DayOf(from); day <= DayOf(to); day += days(1)) {
    const year_month_day ymd(day);
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    if (years.empty() || years.back().Year != y) {
      close();
      years.emplace_back(y);
    }
    auto& months = years.back().Months;
    if (months.empty() || months.back().MonthIndex != m) {
      // Must come before emplace_back, which may move the months and leave `open` dangling. At a
      // new year the earlier close has already cleared `open`, so this one does nothing.
      close();
      open = &months.emplace_back(m, y);
    }
    const DateTime date = DateAt(day);
    open->Days.emplace_back(lower <= date && date <= upper, date,
                            GetLevelStatus(historic, date, lower, upper));
  }
  // No later day follows to close the final month, so without this its weeks would stay empty.
  close();
  return myCalendar;
}

DayStateEnum CalendarChallenge::GetLevelStatus(const std::vector<LevelProfile_Challenge>& historic,
                                               DateTime levelDate, DateTime firstDate,
                                               DateTime lastDate) {
  // The limits are tested before the history, so a won day outside them is still reported as
  // locked. Both limits themselves are open.
  if (levelDate < firstDate) return DayStateEnum::LockedBehind;
  if (levelDate > lastDate) return DayStateEnum::LockedAhead;
  const bool won = std::ranges::any_of(historic, [&](const LevelProfile_Challenge& entry) {
    return IsOn(entry, levelDate) && Won(entry);
  });
  return won ? DayStateEnum::Beated : DayStateEnum::Unlocked;
}

std::optional<DateTime> CalendarChallenge::OlderChallengePlayed(
    const std::vector<LevelProfile_Challenge>& historic) {
  const LevelProfile_Challenge* oldest = nullptr;
  const auto key = [](const LevelProfile_Challenge& entry) {
    // Day numbers stay below 1000, so the keys sort by year and then by day: day 365 of 2021 gives
    // 2021365, just under 2022001 for 1 January 2022.
    return entry.CalLevelID + 1000 * entry.CalYear;
  };
  for (const auto& entry : historic) {
    if (Won(entry) && (!oldest || key(entry) < key(*oldest))) oldest = &entry;
  }
  if (!oldest) return std::nullopt;
  return DateTimeFromYearAndDay(oldest->CalLevelID, oldest->CalYear);
}

std::optional<DateTime> CalendarChallenge::OlderCurrentSessionPlaying() {
  const auto session = SessionPlaying();
  if (!session) return std::nullopt;
  return DateTimeFromYearAndDay(session->CalLevelID, session->CalYear);
}

bool CalendarChallenge::IsTodayChallengeAvalaible() {
  const DateTime today = LastDay();
  const auto historic = History();
  const bool won = std::ranges::any_of(historic, [&](const LevelProfile_Challenge& entry) {
    return IsOn(entry, today) && Won(entry);
  });
  const auto session = SessionPlaying();
  // SessionPlaying leaves out a session that has not begun, so merely having one for today keeps
  // the challenge available.
  if (session && session->CalLevelID == DayOfYear(today) && session->CalYear == YearOf(today)) {
    return false;
  }
  return !won;
}

DateTime CalendarChallenge::DateTimeFromYearAndDay(int day, int year) {
  const sys_days first(std::chrono::year(year) / January / 1);
  const int length =
      static_cast<int>((sys_days(std::chrono::year(year + 1) / January / 1) - first).count());
  // A day outside the year is logged and moved to the nearest end, so callers get a date in the
  // year they asked for: day 366 of 2021 becomes 31 December 2021.
  if (day < 1 || day > length) {
    Trace::LogErrorFormat("Calendar: day {0} is not a day of {1}", day, year);
    day = std::clamp(day, 1, length);
  }
  return DateAt(first + days(day - 1));
}

// Day 60 of 2021 gives 03/01/2021 with `USCulture` and 01/03/2021 without. An impossible day is
// clamped by DateTimeFromYearAndDay first.
std::string CalendarChallenge::ToShortStringDate(int Day, int year, bool USCulture) {
  const auto date = DateTimeFromYearAndDay(Day, year).CalendarDate();
  const auto month = static_cast<unsigned>(date.month());
  const auto day = static_cast<unsigned>(date.day());
  const int y = static_cast<int>(date.year());
  return USCulture ? fmt::format("{:02}/{:02}/{}", month, day, y)
                   : fmt::format("{:02}/{:02}/{}", day, month, y);
}

CalendarChallenge::CalendarCompletedStats CalendarChallenge::GetCalendarStats(
    std::shared_ptr<Calendar> calendar) {
  // Building the default calendar also replaces myCalendar.
  if (!calendar) calendar = GetCalendar(CalendarMode::FullMonth, false, DefaultUSCulture());
  // The months are put in one flat list so that December finds January of the next year as its
  // neighbour.
  std::vector<const CalendarMonth*> months;
  for (const auto& year : calendar->Years) {
    for (const auto& month : year.Months) months.push_back(&month);
  }

  CalendarCompletedStats stats;
  for (std::size_t m = 0; m < months.size(); ++m) {
    const auto& month = *months[m];
    bool monthFull = true;
    for (std::size_t w = 0; w < month.Weeks.size(); ++w) {
      const auto& week = month.Weeks[w];
      bool weekFull = true;
      // A week split between two months is counted once, from the earlier month. With Monday
      // first, 29 March to 4 April 2021 is handled as March's last week; in April its days are
      // checked for the full month alone.
      if (w == 0 && m > 0 && HasEmptyCell(week)) {
        // Counted with the month before, which ends in the same week.
        for (const auto& cell : week.Days) {
          if (!cell.isEmpty && cell.State != DayStateEnum::Beated) monthFull = false;
        }
        weekFull = false;
      } else {
        const bool last = w + 1 == month.Weeks.size();
        const CalendarMonth* next =
            last && HasEmptyCell(week) && m + 1 < months.size() ? months[m + 1] : nullptr;
        for (std::size_t c = 0; c < week.Days.size(); ++c) {
          const auto& cell = week.Days[c];
          if (!cell.isEmpty) {
            if (cell.State == DayStateEnum::Beated) {
              stats.CompletedDays += 1;
              stats.TotalStars += StarsADay(cell);
            } else {
              weekFull = false;
              monthFull = false;
            }
            continue;
          }
          // With no following month, an empty cell does not stop the week from being full.
          // Otherwise the same column of the next month's first week fills the gap.
          if (!next || next->Weeks.empty() || c >= next->Weeks.front().Days.size()) continue;
          if (next->Weeks.front().Days[c].State == DayStateEnum::Beated) {
            stats.CompletedDays += 1;
            stats.TotalStars += 1;
          } else {
            // A day missing in the next month spoils the shared week but not this month, so
            // monthFull is left alone.
            weekFull = false;
          }
        }
      }
      if (weekFull) stats.FullWeeks += 1;
    }
    if (monthFull) stats.FullMonths += 1;
  }
  return stats;
}

int CalendarChallenge::StarsADay(const CalendarDay_Week& day) {
  return day.State == DayStateEnum::Beated ? 1 : 0;
}

}  // namespace game
