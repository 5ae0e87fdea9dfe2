#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "core/Time/TimeSpan.h"
#include "engine/records/Record.h"

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar and a clock, as ticks since 0001-01-01, and the kind of clock it is of.
/// It stays within the years 1 to 9999: whatever would leave them stops at their edge.
///
/// Comparing and subtracting go by the readings alone, whatever the kinds. Where the order of two
/// moments matters, compare ToInstant(): local readings repeat when summer time ends.
class DateTime {
 public:
  /// 0001-01-01 00:00:00, of no kind.
  DateTime() = default;
  explicit DateTime(std::chrono::year_month_day date, TimeSpan timeOfDay = {},
                    DateTimeKind kind = DateTimeKind::Unspecified);

  /// The device's clock, as a local reading.
  static DateTime Now() { return LocalAt(engine::Clock::Now()); }
  static DateTime UtcNow() { return Now().ToUniversalTime(); }
  static DateTime LocalAt(engine::Instant instant);

  /// The form in save files: the kind in the top two bits (3 is local, in the hour that occurs
  /// twice) and the ticks below. Those of a local reading are in UTC, so it keeps its instant.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t binary);

  DateTimeKind Kind() const { return kind_; }
  std::int64_t Ticks() const { return ticks_.count(); }
  std::chrono::year_month_day CalendarDate() const;
  TimeSpan TimeOfDay() const { return ticks_ % std::chrono::days(1); }
  /// The same day at 00:00:00.
  DateTime Date() const { return *this - TimeOfDay(); }

  /// These three take a reading of no kind as UTC.
  engine::Instant ToInstant() const;
  DateTime ToUniversalTime() const { return DateTime(ticks_ - offset_, DateTimeKind::Utc); }
  DateTime ToLocalTime() const { return LocalAt(ToInstant()); }

  /// Moves the reading, and keeps the kind.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -std::max(span, -TimeSpan::max()); }
  TimeSpan operator-(const DateTime& other) const { return ticks_ - other.ticks_; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  /// A local reading that occurs twice is taken as the `which` one.
  DateTime(TimeSpan ticks, DateTimeKind kind,
           engine::Clock::Repeated which = engine::Clock::Repeated::Later);

  TimeSpan ticks_{};
  /// How far a local reading is ahead of UTC.
  std::chrono::duration<std::int32_t> offset_{};
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  bool repeated_ = false;
};

}  // namespace game

/// Stored in its binary form.
template <>
struct engine::Codec<game::DateTime> {
  static void Read(game::DateTime& time, const Json& json, const ReadContext&) {
    time = game::DateTime::FromBinary(json.AsInteger());
  }
  static void Write(const game::DateTime& time, JsonWriter& writer) {
    writer.Integer(time.ToBinary());
  }
};
