/*
 * Times the daily-challenge calendar for a player with a long history: one benchmark builds the
 * full-month calendar, the other counts the statistics of a calendar built once before its loop.
 * Both first install the same profile on a GameFlow component, since GetCalendar takes no profile
 * as an argument.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "daily/DailyChallenge/CalendarChallenge.h"
#include "engine/objects/Object.h"

namespace game {
namespace {

using namespace std::chrono;

/// A player who has won every challenge from the first day to today.
void InstallDevotedPlayer() {
  // The static's initialiser runs once per process, so both benchmarks, and each rerun that the
  // library makes to settle its iteration count, share one Loader object.
  [[maybe_unused]] static const bool installed = [] {
    auto profile = std::make_shared<Profile>();
    const sys_days first(year(2021) / January / 1);
    const sys_days today(CalendarChallenge::LastDay().CalendarDate());
    for (sys_days day = first; day <= today; day += days(1)) {
      const year_month_day ymd(day);
      LevelProfile_Challenge& entry = profile->LevelHistory_Challenge.emplace_back();
      entry.CalYear = static_cast<int>(ymd.year());
      // Days since 1 January plus one: 1 January gives 1, and 1 February gives 31 + 1 = 32. The
      // numbering starts again each year.
      entry.CalLevelID = static_cast<int>((day - sys_days(ymd.year() / January / 1)).count()) + 1;
      entry.Beated = 1;
    }
    engine::Object::Create("Loader").Add<GameFlow>().Profile = profile;
    return true;
  }();
}

/// What the calendar screen builds each time it opens.
void BuildTheScreensCalendar(benchmark::State& state) {
  InstallDevotedPlayer();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false));
  }
}
BENCHMARK(BuildTheScreensCalendar)->Unit(benchmark::kMillisecond);

void CountTheCompletedCalendar(benchmark::State& state) {
  InstallDevotedPlayer();
  const auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false);
  for (auto _ : state) benchmark::DoNotOptimize(CalendarChallenge::GetCalendarStats(calendar));
}
BENCHMARK(CountTheCompletedCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
