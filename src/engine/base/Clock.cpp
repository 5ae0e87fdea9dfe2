#include "engine/base/Clock.h"

#include <date/tz.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

constexpr Instant kFollowsSystem = Instant::min();
std::atomic<Instant> fixedNow = kFollowsSystem;
std::atomic<const date::time_zone*> chosenZone = nullptr;

const date::time_zone* FindZone(std::string_view name) {
  try {
    return date::locate_zone(std::string(name));
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const date::time_zone* FindSystemZone() {
  if (const char* name = std::getenv("TZ")) {
    if (const auto* zone = FindZone(name[0] == ':' ? name + 1 : name)) return zone;
  }
  try {
    return date::current_zone();
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

/// Null on a machine that names no zone, which then runs on UTC.
const date::time_zone* Zone() {
  if (const auto* zone = chosenZone.load()) return zone;
  static const date::time_zone* const systemZone = FindSystemZone();
  return systemZone;
}

}  // namespace

Instant Clock::Now() {
  const Instant fixed = fixedNow;
  if (fixed != kFollowsSystem) return fixed;
  return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

void Clock::Set(Instant now) { fixedNow = now; }

bool Clock::SetZone(std::string_view name) {
  const auto* zone = FindZone(name);
  if (zone) chosenZone = zone;
  return zone != nullptr;
}

std::chrono::seconds Clock::UtcOffset(Instant instant) {
  const auto* zone = Zone();
  if (!zone) return {};
  return zone->get_info(std::chrono::floor<std::chrono::seconds>(instant)).offset;
}

WallTime Clock::ToWallTime(Instant instant) {
  return WallTime(instant.time_since_epoch() + UtcOffset(instant));
}

Instant Clock::ToInstant(WallTime time, Repeated which) {
  const Instant asUtc(time.time_since_epoch());
  const auto* zone = Zone();
  if (!zone) return asUtc;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
  const date::local_info info = zone->get_info(date::local_seconds(seconds));
  const bool second = info.result == date::local_info::ambiguous && which == Repeated::Later;
  return asUtc - (second ? info.second : info.first).offset;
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
