#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment, the same everywhere.
using Instant = std::chrono::sys_time<Ticks>;
/// What a clock on the wall shows.
using WallTime = std::chrono::local_time<Ticks>;

/// The device's clock and time zone: the only source of dates. It may be used from any thread.
/// For the time that passes between frames, see Time.
class Clock {
 public:
  static Instant Now();
  /// Detaches the clock from the system's. It then shows `now` until it is set again.
  static void Set(Instant now);

  /// Takes a name such as "Europe/Madrid" in place of the system's zone; false if it is unknown.
  [[nodiscard]] static bool SetZone(std::string_view name);
  static std::chrono::seconds UtcOffset(Instant instant);
  static WallTime ToWallTime(Instant instant);

  /// Which moment is meant by a reading that occurs twice, when summer time ends.
  enum class Repeated { Earlier, Later };
  /// A reading that the start of summer time skips counts with the offset from before it.
  static Instant ToInstant(WallTime time, Repeated which = Repeated::Later);
};

/// Reads the form "2026-03-10T12:00:00Z".
std::optional<Instant> ParseInstant(std::string_view text);

}  // namespace engine
