#pragma once

#include <string>

#include "core/Time/TimeSpan.h"

/// Spans as timers show them. A part of a second is dropped, and a negative span reads as zero, so
/// a countdown that is overdue stands still.
namespace game::Extensions {

/// "05:06:07", or "1d 02:03:04".
std::string ToString_DaysToSeconds_digitalFormat(TimeSpan span);
/// The same without hours that are 0: "01:15", "01:02:05", "1d 05:00".
std::string ToString_DaysToSeconds_digitalFormat_minutesSeconds(TimeSpan span);
/// "26h 05m 07s". Minutes that are 0 are left out; the hours only if the whole span is zero.
std::string ToString_HourToSeconds_hmsFormat(TimeSpan span);
/// "1d 02h 05m 07s". Hours and minutes that are 0 are left out; the days only for a span of zero.
std::string ToString_DaysToSeconds_hmsFormat(TimeSpan span);

}  // namespace game::Extensions
