/*
 * Supplies the time and converts between moments and wall readings. A fixed time or a chosen zone,
 * once set, takes the place of the system's; both are atomics, so threads can share them.
 * ToInstant is built on UtcOffset and ToWallTime, and so follows the same zone.
 */
#include "engine/base/Clock.h"

#include <date/tz.h>

#include <atomic>
#include <ctime>
#include <sstream>

namespace engine {
namespace {

constexpr Instant kFollowsSystem = Instant::min();
std::atomic<Instant> fixedNow = kFollowsSystem;
std::atomic<const date::time_zone*> chosenZone = nullptr;

std::chrono::seconds SystemOffset(std::chrono::sys_seconds instant) {
  const std::time_t time = instant.time_since_epoch().count();
  std::tm fields{};
  return std::chrono::seconds(localtime_r(&time, &fields) ? fields.tm_gmtoff : 0);
}

std::chrono::seconds ZoneOffset(const date::time_zone& zone, std::chrono::sys_seconds instant) {
  // The zone tables end with 2037. Until 2100 the calendar repeats every 28 years.
  using namespace std::chrono;
  constexpr sys_days kTablesEnd = year(2038) / January / 1;
  // 28 years with 7 leap days make 10227 days, exactly 1461 weeks, so dates keep their weekdays:
  // January 2040 is looked up as January 2012.
  constexpr days kCalendarCycle{28 * 365 + 7};
  while (instant >= kTablesEnd) instant -= kCalendarCycle;
  return zone.get_info(instant).offset;
}

}  // namespace

Instant Clock::Now() {
  // Read once, so that a Set from another thread cannot fall between the test and the return.
  const Instant fixed = fixedNow;
  if (fixed != kFollowsSystem) return fixed;
  return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

void Clock::Set(Instant now) { fixedNow = now; }

bool Clock::SetZone(std::string_view name) {
  try {
    // An unknown name throws before the assignment, so the earlier zone stays.
    chosenZone = date::locate_zone(std::string(name));
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::chrono::seconds Clock::UtcOffset(Instant instant) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
  const date::time_zone* zone = chosenZone;
  return zone ? ZoneOffset(*zone, seconds) : SystemOffset(seconds);
}

WallTime Clock::ToWallTime(Instant instant) {
  return WallTime(instant.time_since_epoch() + UtcOffset(instant));
}

Instant Clock::ToInstant(WallTime time, Repeated which) {
  const Instant asUtc(time.time_since_epoch());
  // The offsets a day before and after differ only around a change. When Madrid goes from +2 to
  // +1, 02:30 may mean 00:30 or 01:30 UTC, and both convert back to 02:30. A skipped reading
  // matches neither, and falls to the old offset.
  const Instant byOldOffset = asUtc - UtcOffset(asUtc - std::chrono::days(1));
  const Instant byNewOffset = asUtc - UtcOffset(asUtc + std::chrono::days(1));
  if (which == Repeated::Earlier && ToWallTime(byOldOffset) == time) return byOldOffset;
  return ToWallTime(byNewOffset) == time ? byNewOffset : byOldOffset;
}

std::optional<Instant> ParseInstant(std::string_view text) {
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  date::sys_seconds instant;
  date::from_stream(stream, "%FT%TZ", instant);
  if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
  return instant;
}

}  // namespace engine
