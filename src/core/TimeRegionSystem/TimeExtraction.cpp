/*
 * Turns a server's HTTP response into a time and a region, with bad input reported as an error
 * text. The time comes from the Date header and the region from the JSON body, and neither needs
 * the other. ParseHttpDate checks its own result by writing it back through ToHttpDate, so the two
 * must keep to the same form.
 */
#include "core/TimeRegionSystem/TimeExtraction.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/Numbers.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr std::array kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string ToHttpDate(DateTime time) {
  const year_month_day date = time.CalendarDate();
  const hh_mm_ss clock(time.TimeOfDay());
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[weekday(date).c_encoding()],
                     unsigned{date.day()}, kMonths[unsigned{date.month()} - 1], int{date.year()},
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// Reads the fields where they belong, and takes the result only if it is written the same way.
/// That refuses every other form, a day or an hour that does not exist, and a wrong weekday.
std::optional<DateTime> ParseHttpDate(std::string_view text) {
  // With the length settled, none of the fixed positions below can lie outside the text, where
  // substr would throw.
  if (text.size() != ToHttpDate({}).size()) return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t digits) {
    // What is no number counts as 0 for now; the comparison at the end refuses it, since "xx" is
    // not "00".
    return engine::ParseNumber<int>(text.substr(at, digits)).value_or(0);
  };
  const auto monthName = std::ranges::find(kMonths, text.substr(8, 3));
  if (monthName == kMonths.end()) return std::nullopt;

  // In "Tue, 10 Mar 2026 12:00:00 GMT" the day starts at 5 and the year at 12; "Mar" has index 2,
  // so its month is 3.
  const DateTime time(year(number(12, 4)) / month(monthName - kMonths.begin() + 1) / number(5, 2),
                      hours(number(17, 2)) + minutes(number(20, 2)) + seconds(number(23, 2)));
  return ToHttpDate(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace

extractDateResults extractDate(const platform::HttpResponse& response) {
  const std::string header = response.Header("date");
  if (header.empty()) return {.error = "date_extraction"};
  const std::optional<DateTime> gmt = ParseHttpDate(header);
  if (!gmt) return {.error = "date_format"};
  return {.local = gmt->ToLocalTime(), .gmt = *gmt};
}

extractRegionResults extractRegion(const platform::HttpResponse& response) {
  if (response.body.empty()) return {.error = "ipApi empty body"};
  try {
    return {.Response = engine::FromJson<IpApiResponse>(response.body)};
  } catch (const engine::DataError& error) {
    return {.error = std::string("deserialize error: ") + error.what()};
  }
}

}  // namespace game
