/*
 * Keeps readings within range and works out how far a local one is ahead of UTC. The functions
 * here that make a DateTime all end in the private constructor, which sets that offset. LocalAt
 * and operator+ try the later side of a repeated hour first, and take the earlier if the outcome
 * does not match.
 */
#include "core/Time/DateTime.h"

#include <algorithm>

namespace game {
namespace {

using namespace std::chrono;
using engine::Clock;

/// When tick 0 is, counted from 1970.
constexpr TimeSpan kFirst = sys_days(year(1) / January / 1).time_since_epoch();
constexpr TimeSpan kLongest =
    sys_days(year(10000) / January / 1).time_since_epoch() - kFirst - TimeSpan(1);

// The longest reading, about 3.16e18 ticks, is below 2^62, about 4.61e18, so ticks never reach the
// kind's bits.
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr std::uint64_t kRepeatedLocalKind = 3;

TimeSpan InRange(TimeSpan ticks) { return std::clamp(ticks, TimeSpan(), kLongest); }

}  // namespace

DateTime::DateTime(TimeSpan ticks, DateTimeKind kind, Clock::Repeated which)
    : ticks_(InRange(ticks)), kind_(kind) {
  if (kind != DateTimeKind::Local) return;
  const engine::WallTime reading(ticks_ + kFirst);
  const engine::Instant earlier = Clock::ToInstant(reading, Clock::Repeated::Earlier);
  const engine::Instant later = Clock::ToInstant(reading, Clock::Repeated::Later);
  const engine::Instant meant = which == Clock::Repeated::Earlier ? earlier : later;
  // A reading of 14:00 that means 12:00 UTC gives an offset of two hours.
  offset_ = duration_cast<seconds>(reading.time_since_epoch() - meant.time_since_epoch());
  repeated_ = earlier != later;
}

DateTime::DateTime(year_month_day date, TimeSpan timeOfDay, DateTimeKind kind)
    : DateTime(
          sys_days(std::clamp(date, year(1) / 1 / 1, year(9999) / 12 / 31)).time_since_epoch() -
              kFirst + timeOfDay,
          kind) {}

DateTime DateTime::LocalAt(engine::Instant instant) {
  const TimeSpan reading = Clock::ToWallTime(instant).time_since_epoch() - kFirst;
  const DateTime later(reading, DateTimeKind::Local);
  // If clocks go back from 03:00 to 02:00, 02:30 occurs twice; for the first of them this
  // comparison fails.
  if (later.ToInstant() == instant) return later;
  return DateTime(reading, DateTimeKind::Local, Clock::Repeated::Earlier);
}

std::int64_t DateTime::ToBinary() const {
  const std::uint64_t kind = repeated_ ? kRepeatedLocalKind : static_cast<std::uint64_t>(kind_);
  // Near year 1, taking off the offset could go below zero and spoil the kind's bits, hence the
  // clamp.
  return static_cast<std::int64_t>(kind << kKindShift) | InRange(ticks_ - offset_).count();
}

DateTime DateTime::FromBinary(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  const auto kind = static_cast<DateTimeKind>(bits >> kKindShift);
  const TimeSpan ticks = InRange(TimeSpan(bits & kTicksMask));
  if (kind < DateTimeKind::Local) return DateTime(ticks, kind);
  return LocalAt(engine::Instant(ticks + kFirst));
}

// Ticks before 1970 are negative here, so rounding must go down: noon on 1969-12-31 is half a day
// below zero and must give day -1, not 0.
year_month_day DateTime::CalendarDate() const { return sys_days(floor<days>(ticks_ + kFirst)); }

engine::Instant DateTime::ToInstant() const { return engine::Instant(ticks_ - offset_ + kFirst); }

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span keeps the sum from overflowing; the constructor then brings it into range.
  const TimeSpan reading = ticks_ + std::clamp(span, -kLongest, kLongest);
  // A reading that occurs twice stays on this one's side of the change.
  const DateTime later(reading, kind_);
  if (later.offset_ == offset_) return later;
  return DateTime(reading, kind_, Clock::Repeated::Earlier);
}

}  // namespace game
