#pragma once

#include <chrono>

namespace game::CalendarDates {

/// From 1, as a challenge is numbered within its year.
inline int DayOfYear(std::chrono::year_month_day date) {
  const std::chrono::sys_days first{date.year() / std::chrono::January / 1};
  return static_cast<int>((std::chrono::sys_days{date} - first).count()) + 1;
}
/// From 1 for January.
inline int Month(std::chrono::year_month_day date) {
  return static_cast<int>(static_cast<unsigned>(date.month()));
}
inline int Year(std::chrono::year_month_day date) { return static_cast<int>(date.year()); }

}  // namespace game::CalendarDates
