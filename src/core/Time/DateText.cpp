/*
 * Writes a DateTime as fixed-width digits and reads it back. The parser picks numbers from fixed
 * positions, then writes the result out again and compares, so the writer alone defines the
 * accepted form.
 */
#include "core/Time/DateText.h"

#include <fmt/core.h>

#include "engine/base/Numbers.h"

namespace game {

using namespace std::chrono;

std::string ToDateText(DateTime time) {
  const year_month_day date = time.CalendarDate();
  // Fractions are cut off, not rounded: 23:59:59.9 stays 23:59:59.
  const hh_mm_ss clock(floor<seconds>(time.TimeOfDay()));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.day()},
                     unsigned{date.month()}, int{date.year()}, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  if (text.size() != std::string_view("dd/MM/yyyy HH:mm:ss").size()) return std::nullopt;
  const auto number = [text](std::size_t start, std::size_t digits) {
    // Unreadable digits count as 0, which the checks below turn away.
    return engine::ParseNumber<int>(text.substr(start, digits)).value_or(0);
  };
  const year_month_day date = year(number(6, 4)) / number(3, 2) / number(0, 2);
  // Stops dates such as 30/02/2026.
  if (!date.ok()) return std::nullopt;
  const DateTime time(date, hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2)));
  // Whatever else is wrong, from a separator to a 25th hour, would be written differently.
  if (ToDateText(time) != text) return std::nullopt;
  return time;
}

}  // namespace game
