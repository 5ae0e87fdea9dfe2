#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Profile/LevelProfile.h"
#include "daily/DailyChallenge/CalendarRecords.h"

namespace game {

/// Date steps of the calendar.
struct Calendar_Extension {
  /// At midnight.
  static DateTime FirstDayOfMonth(DateTime date);
  /// Keeps the time of day.
  static DateTime LastDayOfMonth(DateTime date);
  /// 1 January, at midnight.
  static DateTime FirstDayOfYear(DateTime date);
  /// 31 December, at midnight.
  static DateTime LastDayOfYear(DateTime date);
};

/// The calendar of daily challenges, one a day since 1 January 2021, built from the challenge
/// history on the device's own date. It never asks for online time.
class CalendarChallenge {
 public:
  struct CalendarCompletedStats {
    int FullWeeks = 0;
    int FullMonths = 0;
    int CompletedDays = 0;
    int TotalStars = 0;
  };

  /// The calendar built last.
  static inline std::shared_ptr<Calendar> myCalendar;

  /// 1 January 2021, at midnight.
  static DateTime FirstDay();
  /// Today's date.
  static DateTime LastDay();
  /// The device's local date and time.
  static DateTime Now();
  /// English weeks start on Sunday and write the month first; the other languages' do not.
  static bool DefaultUSCulture();

  /// A new calendar, also kept in `myCalendar`.
  static std::shared_ptr<Calendar> GetCalendar(CalendarMode mode, bool Backwards_ProgresiveMode,
                                               bool USCulture,
                                               std::optional<DateTime> startDay = std::nullopt,
                                               std::optional<DateTime> endDay = std::nullopt);
  static DayStateEnum GetLevelStatus(const std::vector<LevelProfile_Challenge>& historic,
                                     DateTime levelDate, DateTime firstDate, DateTime lastDate);
  /// The earliest won challenge day.
  static std::optional<DateTime> OlderChallengePlayed(
      const std::vector<LevelProfile_Challenge>& historic);
  /// The day of the challenge in progress.
  static std::optional<DateTime> OlderCurrentSessionPlaying();
  /// Today's challenge is neither won nor in progress.
  static bool IsTodayChallengeAvalaible();
  /// The date of a challenge day: `day` of the year, from 1 to the year's length.
  static DateTime DateTimeFromYearAndDay(int day, int year);
  static std::string ToShortStringDate(int Day, int year, bool USCulture);
  static CalendarCompletedStats GetCalendarStats(std::shared_ptr<Calendar> calendar = nullptr);
  static int StarsADay(const CalendarDay_Week& day);
};

}  // namespace game
