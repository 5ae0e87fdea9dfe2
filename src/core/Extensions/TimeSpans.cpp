/*
 * Formats time spans for display. Each function first breaks the span into Parts, then joins the
 * pieces its format wants, with UnlessZero leaving out those that are 0.
 */
#include "core/Extensions/TimeSpans.h"

#include <fmt/core.h>

#include <algorithm>

namespace game::Extensions {
namespace {

struct Parts {
  explicit Parts(TimeSpan span) {
    // Negative spans are raised to zero before rounding down, as floor would turn -0.5 seconds
    // into -1.
    const auto whole = std::chrono::floor<std::chrono::seconds>(std::max(span, TimeSpan::zero()));
    // A span of 93784 seconds gives 26 total hours, which are 1 day and 2 hours, then 3 minutes
    // and 4 seconds.
    totalHours = whole.count() / 3600;
    days = totalHours / 24;
    hours = totalHours % 24;
    minutes = whole.count() / 60 % 60;
    seconds = whole.count() % 60;
  }

  std::int64_t totalHours, days, hours, minutes, seconds;
};

// The format is checked for an lvalue argument because `value` is passed on as one.
std::string UnlessZero(fmt::format_string<std::int64_t&> format, std::int64_t value) {
  return value == 0 ? "" : fmt::format(format, value);
}

std::string MinutesAndSeconds(const Parts& parts) {
  return UnlessZero("{:02}m ", parts.minutes) + fmt::format("{:02}s", parts.seconds);
}

}  // namespace

std::string ToString_DaysToSeconds_digitalFormat(TimeSpan span) {
  const Parts parts(span);
  return UnlessZero("{}d ", parts.days) +
         fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string ToString_DaysToSeconds_digitalFormat_minutesSeconds(TimeSpan span) {
  const Parts parts(span);
  return UnlessZero("{}d ", parts.days) + UnlessZero("{:02}:", parts.hours) +
         fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string ToString_HourToSeconds_hmsFormat(TimeSpan span) {
  const Parts parts(span);
  // The test is on the span itself, not on its whole hours, so half a second gives "00h 00s".
  const std::string hours = span > TimeSpan::zero() ? fmt::format("{:02}h ", parts.totalHours) : "";
  return hours + MinutesAndSeconds(parts);
}

std::string ToString_DaysToSeconds_hmsFormat(TimeSpan span) {
  const Parts parts(span);
  // Days follow the same test: a positive span under a day starts with "0d ", while a zero span
  // gives just "00s".
  const std::string days = span > TimeSpan::zero() ? fmt::format("{}d ", parts.days) : "";
  return days + UnlessZero("{:02}h ", parts.hours) + MinutesAndSeconds(parts);
}

}  // namespace game::Extensions
