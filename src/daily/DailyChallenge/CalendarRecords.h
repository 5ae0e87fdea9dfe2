#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "core/Time/DateTime.h"

namespace game {

/// What a day of the calendar is to the player. 5 and 6 are unused.
enum class DayStateEnum {
  /// No state; also the fallback entry of the day buttons' tables.
  Default = -1,
  /// A cell of a week that belongs to no day of the month.
  Empty = 0,
  /// Before the calendar's lower limit.
  LockedBehind = 1,
  /// After its upper limit, today.
  LockedAhead = 2,
  Unlocked = 3,
  Beated = 4,
  /// How the challenge in progress is drawn; never stored in a day.
  Selected = 7,
};

enum class CalendarMode {
  /// Exactly the range.
  Normal = 0,
  /// The range widened to whole months.
  FullMonth = 1,
  /// The range widened to whole years.
  FullYear = 2,
};

enum class CalendarMonth_ENUM {
  January = 1,
  February,
  March,
  April,
  May,
  June,
  July,
  August,
  September,
  October,
  Novemver,
  December,
};

/// A day of a month in the calendar.
struct CalendarDay {
  /// Between the lower and the upper limit, both included.
  bool inBounds = true;
  DayStateEnum State = DayStateEnum::Empty;
  /// At midnight.
  DateTime Date;

  CalendarDay() = default;
  explicit CalendarDay(bool inBounds) : inBounds(inBounds) {}
  explicit CalendarDay(DateTime date) : Date(date) {}
  CalendarDay(bool inBounds, DateTime date, DayStateEnum state)
      : inBounds(inBounds), State(state), Date(date) {}
  virtual ~CalendarDay() = default;
  CalendarDay(const CalendarDay&) = default;
  CalendarDay& operator=(const CalendarDay&) = default;

  bool OutOfBounts() const { return !inBounds; }
};

/// One cell of a week: a day, or an empty cell.
struct CalendarDay_Week : CalendarDay {
  bool isEmpty = false;
  /// A level number for the cell; the calendar leaves it at 0.
  int levelID = 0;

  /// An empty cell: out of bounds, `Empty`, on the minimum date.
  CalendarDay_Week() : CalendarDay(false, DateTime(), DayStateEnum::Empty), isEmpty(true) {}
  explicit CalendarDay_Week(const CalendarDay& day) : CalendarDay(day) {}
};

/// Seven cells.
struct CalendarWeek {
  /// From 0.
  int WeekInMonth = 0;
  std::vector<CalendarDay_Week> Days;
};

struct CalendarMonth {
  int MonthIndex = 1;
  int Year = 0;
  /// The days of the month in the built range, in date order.
  std::vector<CalendarDay> Days;
  /// The grid; empty when `Days` is.
  std::vector<CalendarWeek> Weeks;

  CalendarMonth() = default;
  CalendarMonth(int monthIndex, int year) : MonthIndex(monthIndex), Year(year) {}

  CalendarMonth_ENUM MonthEnum() const { return static_cast<CalendarMonth_ENUM>(MonthIndex); }
  /// Today is the date part of `today`, or of the device's now.
  bool ContainsToday(std::optional<DateTime> today = std::nullopt) const;
  /// The seven weekdays in column order: Sunday first when `USCulture`, else Monday first.
  static std::vector<std::chrono::weekday> GetWeekTemplate(bool USCulture);
  std::vector<CalendarWeek> GetWeeks_UnClamped(bool USCulture) const;
  /// The cell to pre-select: the challenge in progress, else the latest open day.
  CalendarDay_Week SearchForDefaultDay(const class LevelSession* session) const;
  int GetAmountOfDaysBeated() const;
  float GetBeatedMonth() const;
  bool IsMonthBeated() const;
  bool IsAmountOfDaysBeated(int days) const;
};

struct CalendarYear {
  int Year = 0;
  std::vector<CalendarMonth> Months;

  CalendarYear() = default;
  explicit CalendarYear(int year) : Year(year) {}

  bool ContainsToday(std::optional<DateTime> today = std::nullopt) const;
  const CalendarMonth* GetTodaysMonth(std::optional<DateTime> today = std::nullopt) const;
};

/// Years of months of weeks of days, in ascending order. A snapshot: it is not updated.
struct Calendar {
  std::vector<CalendarYear> Years;

  bool ContainsToday(std::optional<DateTime> today = std::nullopt) const;
  const CalendarYear* GetTodaysYear(std::optional<DateTime> today = std::nullopt) const;
  const CalendarMonth* GetTodaysMonth(std::optional<DateTime> today = std::nullopt) const;
  bool CheckIfValidMonthAndYear(int Month, int Year) const;
  const CalendarMonth* GetMonth(int Month, int Year) const;
};

}  // namespace game
