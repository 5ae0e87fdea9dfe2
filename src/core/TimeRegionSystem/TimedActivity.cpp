/*
 * Decides whether an activity can be done again, by comparing the stored time of its last use with
 * the present. The daily and the hourly check both end in Conclude, which keeps the result and
 * signals a change to available. Begin makes the first check and can then join the time system's
 * signal, so that later checks follow from there. UpdateLastGivenTime stores a use and makes the
 * activity unavailable until a check finds otherwise.
 */
#include "core/TimeRegionSystem/TimedActivity.h"

#include "core/Extensions/Texts.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/base/Numbers.h"

namespace game {
namespace {

using namespace std::chrono;

std::optional<TimeSpan> ParseTimeOfDay(const std::string& text) {
  std::vector<std::string> fields = Extensions::Split(text, ':');
  if (fields.size() == 2) fields.emplace_back("0");
  if (fields.size() != 3) return std::nullopt;
  const auto below = [](unsigned limit, const std::string& field) {
    const auto number = engine::ParseNumber<unsigned>(field);
    // An empty optional compares as less than any number, so a field that is no number comes back
    // empty, just as "24" does for the hour.
    return number < limit ? number : std::nullopt;
  };
  const auto h = below(24, fields[0]), m = below(60, fields[1]), s = below(60, fields[2]);
  if (!h || !m || !s) return std::nullopt;
  return hours(*h) + minutes(*m) + seconds(*s);
}

}  // namespace

TimedActivity::TimedActivity(ResetTime resetTime, Getter lastGiven_getter, Setter lastGiven_setter)
    : resetTime_(std::move(resetTime)),
      lastGivenGetter_(std::move(lastGiven_getter)),
      lastGivenSetter_(std::move(lastGiven_setter)) {}

TimedActivity::TimedActivity(ResetTime resetTime, Getter lastGiven_getter, Setter lastGiven_setter,
                             bool InitLastToNow, bool autoUpdate,
                             const FirstCheckCallback& resetedOnFirstCheck)
    : TimedActivity(std::move(resetTime), std::move(lastGiven_getter),
                    std::move(lastGiven_setter)) {
  Begin(InitLastToNow, autoUpdate, resetedOnFirstCheck);
}

void TimedActivity::Begin(bool InitLastToNow, bool autoUpdate,
                          const FirstCheckCallback& resetedOnFirstCheck) {
  // Has to come before the check, which reads the stored time.
  if (InitLastToNow) UpdateLastGivenTime();
  const Availability first = CheckActivityAvalability(/*avoidEvent=*/true);
  if (first.available && resetedOnFirstCheck) resetedOnFirstCheck(first.missed);
  if (autoUpdate) TimeSystem::OnAutoOnlineUpdate.Add(this, &TimedActivity::AutoUpdate);
}

TimeState TimedActivity::nowState() { return TimeSystem::CreateFakeGMTTime(); }

std::string TimedActivity::resetTime_string() const {
  if (const auto* text = std::get_if<std::string>(&resetTime_)) return *text;
  const auto& getter = std::get<std::function<std::string()>>(resetTime_);
  return getter ? getter() : "00:00";
}

DateTime TimedActivity::todaysReset() const {
  return DateTime::Now().Date() + ParseTimeOfDay(resetTime_string()).value_or(TimeSpan());
}

std::optional<TimeState> TimedActivity::LastGivenActivityTime() const {
  return lastGivenGetter_ ? std::optional(lastGivenGetter_()) : std::nullopt;
}

void TimedActivity::SetLastGivenActivityTime(const TimeState& time) {
  if (lastGivenSetter_) lastGivenSetter_(time);
}

TimedActivity::Availability TimedActivity::CheckActivityAvalability(bool avoidEvent) {
  // With a reset at 09:00 and a use on Monday at 20:00, Tuesday opens at 09:00, and Wednesday
  // counts as missed from midnight.
  const int passed = DaysSinceLastUse();
  const bool missed = passed > 1;
  return Conclude({missed || (passed == 1 && now() >= todaysReset()), missed}, avoidEvent);
}

TimedActivity::Availability TimedActivity::Conclude(Availability result, bool avoidEvent) {
  // Stored before the signal, so a listener that marks the activity as used has the last word. An
  // avoided signal is not made up for by the next check.
  const bool was = std::exchange(IsActivityAvalaible, result.available);
  if (result.available && !was && !avoidEvent) OnActivityIsAvalaible.Emit(result.missed);
  return result;
}

void TimedActivity::UpdateLastGivenTime() {
  IsActivityAvalaible = false;
  SetLastGivenActivityTime(nowState());
}

TimeSpan TimedActivity::TimeUntilNextActivity() const {
  // If it was used today and the reset is at 09:00, then at 20:00 the wait is until tomorrow's
  // 09:00, 13 hours.
  return todaysReset() + days(DaysSinceLastUse() == 0 ? 1 : 0) - now();
}

int TimedActivity::DaysSinceLastUse() const {
  // Dates count, not hours: from 23:59 to 00:01 is one day.
  return static_cast<int>((now().Date() - LastUse().Date()) / days(1));
}

TimedActivity_Hours::TimedActivity_Hours(int hoursToReset, std::string resetTime,
                                         Getter lastGiven_getter, Setter lastGiven_setter,
                                         bool InitLastToNow, bool autoUpdate,
                                         const FirstCheckCallback& resetedOnFirstCheck)
    : TimedActivity(std::move(resetTime), std::move(lastGiven_getter), std::move(lastGiven_setter)),
      hoursToReset_(hoursToReset) {
  // Called here and not by the base constructor, in which the virtual check would still be the
  // daily one.
  Begin(InitLastToNow, autoUpdate, resetedOnFirstCheck);
}

TimedActivity::Availability TimedActivity_Hours::CheckActivityAvalability(bool avoidEvent) {
  // With hoursToReset_ at 8, 7 hours give neither, exactly 8 give available, and 9 give available
  // and missed.
  const double passed = Total<hours>(now() - LastUse());
  return Conclude({passed >= hoursToReset_, passed > hoursToReset_}, avoidEvent);
}

}  // namespace game
