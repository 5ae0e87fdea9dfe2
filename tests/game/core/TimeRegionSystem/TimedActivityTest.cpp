/*
 * Checks when a timed activity becomes available again, whether a turn was missed, and who is
 * told. The activities read and write their last use through the fixture's getter and setter, so a
 * test moves `last` or the clock and then asks for a check, directly or through the time system's
 * event.
 */
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/TimeRegionSystem/TimedActivity.h"
#include "game/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Availability = TimedActivity::Availability;

// Available comes first, then missed.
constexpr Availability kNotYet{false, false};
constexpr Availability kDue{true, false};
constexpr Availability kMissed{true, true};

class TimedActivityTest : public GameTest {
 protected:
  /// The other readings are left at year 1, so using one of them would show.
  void LastUsed(int dayOfMarch, TimeSpan timeOfDay) {
    last.GMTTime = DateTime(2026y / 3 / dayOfMarch, timeOfDay);
  }
  static void CheckTime() { TimeSystem::OnAutoOnlineUpdate.Emit({}, TimeType::Offline, false); }

  TimeState last;
  TimedActivity::Getter get = [this] { return last; };
  TimedActivity::Setter set = [this](const TimeState& time) { last = time; };
  /// The `missed` of each report.
  std::vector<bool> told;
  TimedActivity::FirstCheckCallback tell = [this](bool missed) { told.push_back(missed); };
};

TEST_F(TimedActivityTest, ADailyActivityRenewsAtItsResetTime) {
  // The clock stands at noon on 10 March. Missed goes by dates: last used on the 8th, two dates
  // back, is a miss although today's 13:00 is still an hour off. Texts that are no time of day,
  // such as 24:00 or 13:-5, count as midnight, hence -12h.
  const struct {
    int lastDay;
    const char* reset;
    Availability expected;
    TimeSpan untilNext;
  } cases[] = {
      {9, "12:00:01", kNotYet, 1s}, {9, "12:00", kDue, 0s},         {9, "9:30", kDue, -150min},
      {10, "09:00", kNotYet, 21h},  {8, "13:00", kMissed, 1h},      {11, "13:00", kNotYet, 1h},
      {9, "24:00", kDue, -12h},     {9, "13", kDue, -12h},          {9, "13:-5", kDue, -12h},
      {9, "", kDue, -12h},          {9, "13:00:00:00", kDue, -12h},
  };
  std::string reset;
  TimedActivity activity([&] { return reset; }, get, set, false);
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.lastDay << ' ' << each.reset);
    LastUsed(each.lastDay, 20h);
    reset = each.reset;
    EXPECT_EQ(activity.CheckActivityAvalability(), each.expected);
    EXPECT_EQ(activity.IsActivityAvalaible, each.expected.available);
    EXPECT_EQ(activity.isConsecutiveFailedNow(), each.expected.missed);
    EXPECT_EQ(activity.TimeUntilNextActivity(), each.untilNext);
  }
}

TEST_F(TimedActivityTest, AnHourlyActivityCountsFromItsLastUse) {
  LastUsed(10, 8h);
  // Four hours after 08:00 is exactly now: due, not missed, and reported during construction. One
  // second less is too early, one second more a miss.
  TimedActivity_Hours activity(4, "00:00", get, set, false, true, tell);
  EXPECT_THAT(told, ElementsAre(false));
  LastUsed(10, 8h + 1s);
  EXPECT_EQ(activity.CheckActivityAvalability(), kNotYet);
  LastUsed(10, 8h - 1s);
  EXPECT_EQ(activity.CheckActivityAvalability(), kMissed);
}

TEST_F(TimedActivityTest, ListenersHearOnceOfEachRenewalThatTheTimeSystemsChecksFind) {
  std::optional<TimedActivity> activity(std::in_place, "09:00", get, set, true, true, tell);
  TimedActivity manual("09:00", get, set, false, /*autoUpdate=*/false);
  activity->OnActivityIsAvalaible.Add(this, tell);
  EXPECT_EQ(last.GMTTime, DateTime::Now());
  CheckTime();
  EXPECT_THAT(told, ElementsAre());

  SetNow("2026-03-11T09:00:00Z");
  CheckTime();
  // The activity is already available, so a second check adds no report.
  CheckTime();
  EXPECT_THAT(told, ElementsAre(false));
  EXPECT_FALSE(manual.IsActivityAvalaible);

  activity->UpdateLastGivenTime();
  SetNow("2026-03-13T00:00:00Z");
  CheckTime();
  EXPECT_THAT(told, ElementsAre(false, true));

  // Destruction must unsubscribe; `manual` is still alive but never subscribed.
  activity.reset();
  EXPECT_TRUE(TimeSystem::OnAutoOnlineUpdate.Empty());
}

}  // namespace
}  // namespace game
