/*
 * Checks how the challenge calendar is laid out, which days it opens, which day it preselects and
 * what its statistics count. Each test writes a play history or a session into the fixture, builds
 * a calendar and reads the states of its days. States are worked out when a calendar is built, so
 * a change in history, session or clock shows only in the next one. GetCalendar also leaves its
 * result in the static myCalendar, which some tests read back.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "core/Profile/Profile.h"
#include "daily/DailyChallenge/CalendarChallenge.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

DateTime On(int y, unsigned m, unsigned d) { return DateTime(year(y) / month(m) / day(d)); }

/// A player whose challenge history the test writes, over the challenge flow, on 10 March 2026.
class CalendarChallengeTest : public GameTest {
 protected:
  CalendarChallengeTest() {
    flow.Profile = player;
    challenge.Initialize();
  }

  // Adds one history entry. Entries pile up within a test, so one that needs a fresh history
  // clears LevelHistory_Challenge first.
  void Played(int y, unsigned m, unsigned d, float beated, bool aborted = false) {
    LevelProfile_Challenge entry;
    const DateTime date = On(y, m, d);
    entry.CalYear = y;
    // The level ID is the day of the year counted from 1: 10 March 2026 is 31 + 28 + 10 = 69.
    entry.CalLevelID =
        static_cast<int>(
            (sys_days(date.CalendarDate()) - sys_days(year(y) / January / 1)).count()) +
        1;
    entry.Beated = beated;
    entry.LevelAborted = aborted;
    player->LevelHistory_Challenge.push_back(entry);
  }
  // Puts the session on a given day of the year. NewSession has to be false for it to count as
  // under way; the session then stays set for the rest of the test.
  void Playing(int calLevelID, int calYear) {
    auto& session = *challenge.ChallengeSession();
    session.NewSession = false;
    session.CalLevelID = calLevelID;
    session.CalYear = calYear;
  }

  // Gives Default both for a month the calendar lacks and for a date missing from its month, so
  // expecting another state also proves that the day is there.
  static DayStateEnum StateOn(const Calendar& calendar, DateTime date) {
    const auto ymd = date.CalendarDate();
    const auto* month = calendar.GetMonth(static_cast<int>(static_cast<unsigned>(ymd.month())),
                                          static_cast<int>(ymd.year()));
    if (!month) return DayStateEnum::Default;
    for (const auto& d : month->Days) {
      if (d.Date == date) return d.State;
    }
    return DayStateEnum::Default;
  }

  std::shared_ptr<Profile> player = std::make_shared<Profile>();
  // Declared before flow and challenge because members are initialised in this order and both are
  // added to it.
  engine::Object& host = engine::Object::Create("Loader");
  GameFlow& flow = host.Add<GameFlow>();
  GameFlow_Challenge& challenge = host.Add<GameFlow_Challenge>();
};

TEST_F(CalendarChallengeTest, MonthsAreLaidOutInWeeksOfEitherStart) {
  struct Case {
    int year;
    int month;
    bool us;
    int leading;
    std::size_t days;
    int trailing;
    std::size_t weeks;
  };
  // 1 January 2021 is a Friday: five blanks lead in a Sunday-first week, four in a Monday-first
  // one. 5 + 31 = 36 cells need six weeks, 4 + 31 = 35 fill five exactly.
  const Case cases[] = {
      {2021, 1, true, 5, 31, 6, 6},  {2021, 1, false, 4, 31, 0, 5},  {2021, 2, true, 1, 28, 6, 5},
      {2021, 2, false, 0, 28, 0, 4}, {2024, 2, true, 4, 29, 2, 5},   {2024, 2, false, 3, 29, 3, 5},
      {2024, 12, true, 0, 31, 4, 5}, {2024, 12, false, 6, 31, 5, 6}, {2025, 1, true, 3, 31, 1, 5},
      {2025, 1, false, 2, 31, 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << (c.us ? " US" : " Monday"));
    // Both limits are 1 January; FullYear widens that single day to the twelve months, so the
    // wanted month exists.
    const auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullYear, false, c.us,
                                                         On(c.year, 1, 1), On(c.year, 1, 1));
    const auto* month = calendar->GetMonth(c.month, c.year);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->Days.size(), c.days);
    ASSERT_EQ(month->Weeks.size(), c.weeks);
    // The weeks are joined into one row of cells, so that blanks and dates can be checked by
    // position alone.
    std::vector<CalendarDay_Week> cells;
    for (std::size_t w = 0; w < c.weeks; ++w) {
      EXPECT_EQ(month->Weeks[w].WeekInMonth, static_cast<int>(w));
      ASSERT_EQ(month->Weeks[w].Days.size(), 7u);
      cells.insert(cells.end(), month->Weeks[w].Days.begin(), month->Weeks[w].Days.end());
    }
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      const bool empty = i < c.leading || i >= c.leading + static_cast<int>(c.days);
      ASSERT_EQ(cells[i].isEmpty, empty) << i;
      if (empty) {
        EXPECT_EQ(cells[i].State, DayStateEnum::Empty);
        EXPECT_TRUE(cells[i].OutOfBounts());
      } else {
        // With five leading blanks, cell 5 is day 1 and cell 35 is day 31.
        EXPECT_EQ(cells[i].Date, On(c.year, c.month, i - c.leading + 1));
      }
    }
    // Each column holds one weekday, in the order of the template.
    const auto columns = CalendarMonth::GetWeekTemplate(c.us);
    EXPECT_EQ(columns.front(), c.us ? Sunday : Monday);
    // `leading` is below 7, so it is also the column of day 1. The dates run on without gaps in
    // rows of seven, so this one day fixes the weekday of the other columns.
    EXPECT_EQ(weekday(sys_days(cells[c.leading].Date.CalendarDate())), columns[c.leading]);
  }
}

TEST_F(CalendarChallengeTest, ARangeAcrossAYearEndIsSplitIntoYearsAndMonths) {
  const auto exact = CalendarChallenge::GetCalendar(CalendarMode::Normal, false, false,
                                                    On(2024, 12, 15), On(2025, 1, 10));
  ASSERT_EQ(exact->Years.size(), 2u);
  EXPECT_EQ(exact->Years[0].Year, 2024);
  ASSERT_EQ(exact->Years[0].Months.size(), 1u);
  // 15 to 31 December, both ends included, is 17 days; Normal mode adds none around them.
  EXPECT_EQ(exact->Years[0].Months[0].Days.size(), 17u);
  EXPECT_EQ(exact->Years[1].Months[0].Days.size(), 10u);
  EXPECT_EQ(exact->Years[1].Months[0].Year, 2025);
  EXPECT_EQ(CalendarChallenge::myCalendar, exact);

  const auto months = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false,
                                                     On(2024, 12, 15), On(2025, 1, 10));
  EXPECT_EQ(months->GetMonth(12, 2024)->Days.size(), 31u);
  EXPECT_EQ(months->GetMonth(1, 2025)->Days.size(), 31u);
  // Widened days lie outside the limits.
  EXPECT_EQ(StateOn(*months, On(2024, 12, 14)), DayStateEnum::LockedBehind);
  EXPECT_EQ(StateOn(*months, On(2025, 1, 11)), DayStateEnum::LockedAhead);
  // 1 December was added by the widening and lies before the 15th.
  EXPECT_FALSE(months->GetMonth(12, 2024)->Days.front().inBounds);

  const auto years = CalendarChallenge::GetCalendar(CalendarMode::FullYear, false, false,
                                                    On(2024, 12, 15), On(2025, 1, 10));
  EXPECT_EQ(years->Years[0].Months.size(), 12u);
  EXPECT_EQ(years->Years[1].Months.size(), 12u);
  EXPECT_EQ(years->GetMonth(2, 2024)->Days.size(), 29u);
  EXPECT_EQ(years->GetMonth(2, 2025)->Days.size(), 28u);

  // A start after the end gives a calendar without years, not one widened around the two months.
  EXPECT_THAT(CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false, On(2025, 1, 10),
                                             On(2024, 12, 15))
                  ->Years,
              IsEmpty());
}

TEST_F(CalendarChallengeTest, DaysOfTheYearBecomeDatesAndShortTexts) {
  struct Case {
    int day, year;
    DateTime date;
  };
  // Day 60 tells leap years apart: 29 February in 2024, 1 March in 2023. 2100 is no leap year,
  // being divisible by 100 but not by 400.
  const Case cases[] = {
      {60, 2024, On(2024, 2, 29)}, {60, 2023, On(2023, 3, 1)},    {31, 2023, On(2023, 1, 31)},
      {1, 2021, On(2021, 1, 1)},   {366, 2024, On(2024, 12, 31)}, {365, 2023, On(2023, 12, 31)},
      {32, 2100, On(2100, 2, 1)},  {60, 2100, On(2100, 3, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalendarChallenge::DateTimeFromYearAndDay(c.day, c.year), c.date)
        << c.day << " " << c.year;
  }
  EXPECT_THAT(TakeLog(), IsEmpty());

  // Day 65 of 2024 is 5 March, since January and February have 31 + 29 = 60 days. The flag puts
  // the month first.
  EXPECT_EQ(CalendarChallenge::ToShortStringDate(65, 2024, true), "03/05/2024");
  EXPECT_EQ(CalendarChallenge::ToShortStringDate(65, 2024, false), "05/03/2024");
  EXPECT_EQ(CalendarChallenge::ToShortStringDate(345, 2021, true), "12/11/2021");
}

TEST_F(CalendarChallengeTest, ADayOutsideItsYearStaysInThatYearAndIsLogged) {
  struct Case {
    int day, year;
    DateTime date;
  };
  // The day is held to the nearer end of its year: 400 in 2024 gives 31 December, not a date in
  // 2025, and -1 gives 1 January.
  const Case cases[] = {
      {366, 2023, On(2023, 12, 31)},
      {400, 2024, On(2024, 12, 31)},
      {0, 2024, On(2024, 1, 1)},
      {-1, 2020, On(2020, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalendarChallenge::DateTimeFromYearAndDay(c.day, c.year), c.date)
        << c.day << " " << c.year;
    // Taking the log also empties it, so each case finds just its own message.
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], testing::HasSubstr("is not a day of"));
  }
}

TEST_F(CalendarChallengeTest, TheScreensCalendarRunsFromTheFirstDayToTheEndOfThisMonth) {
  Played(2026, 3, 5, 1);
  Played(2026, 3, 6, 1, true);
  Played(2026, 3, 7, 0);
  // A Beated of 0.5 is enough for a won day, while the 0 above is a loss.
  Played(2021, 1, 1, 0.5f);
  const auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false);
  ASSERT_EQ(calendar->Years.size(), 6u);
  EXPECT_EQ(calendar->Years.front().Year, 2021);
  EXPECT_EQ(calendar->Years.front().Months.front().Days.front().Date, On(2021, 1, 1));
  // FullMonth completes March but adds no later month, so 2026 ends after three.
  EXPECT_EQ(calendar->Years.back().Months.size(), 3u);
  EXPECT_EQ(StateOn(*calendar, On(2021, 1, 1)), DayStateEnum::Beated);
  EXPECT_EQ(StateOn(*calendar, On(2024, 2, 29)), DayStateEnum::Unlocked);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 5)), DayStateEnum::Beated);
  // Given up, even if marked won, or lost: open.
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 6)), DayStateEnum::Unlocked);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 7)), DayStateEnum::Unlocked);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 10)), DayStateEnum::Unlocked);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 11)), DayStateEnum::LockedAhead);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 31)), DayStateEnum::LockedAhead);

  const auto* march = calendar->GetTodaysMonth();
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(march->MonthEnum(), CalendarMonth_ENUM::March);
  EXPECT_EQ(calendar->GetTodaysYear()->Year, 2026);
  EXPECT_FALSE(calendar->ContainsToday(On(2026, 4, 1)));
  // The time of day plays no part: 23:00 on a covered date is still inside.
  EXPECT_TRUE(calendar->ContainsToday(On(2021, 6, 1) + hours(23)));
  EXPECT_TRUE(calendar->CheckIfValidMonthAndYear(1, 2021));
  EXPECT_FALSE(calendar->CheckIfValidMonthAndYear(12, 2020));
  EXPECT_FALSE(calendar->CheckIfValidMonthAndYear(4, 2026));
  EXPECT_EQ(calendar->GetMonth(4, 2026), nullptr);

  EXPECT_EQ(march->GetAmountOfDaysBeated(), 1);
  // The share is taken of the whole month, including the days still locked ahead.
  EXPECT_FLOAT_EQ(march->GetBeatedMonth(), 1.0f / 31);
  EXPECT_TRUE(march->IsAmountOfDaysBeated(1));
  EXPECT_FALSE(march->IsAmountOfDaysBeated(2));
  EXPECT_FALSE(march->IsMonthBeated());
  // A month without days has a share of 0 instead of a division by zero.
  EXPECT_EQ(CalendarMonth().GetBeatedMonth(), 0);
}

TEST_F(CalendarChallengeTest, TheFirstDayAndBeforeIt) {
  SetNow("2021-01-01T08:00:00Z");
  auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, true);
  ASSERT_EQ(calendar->Years.size(), 1u);
  ASSERT_EQ(calendar->Years[0].Months.size(), 1u);
  EXPECT_EQ(StateOn(*calendar, On(2021, 1, 1)), DayStateEnum::Unlocked);
  for (unsigned d = 2; d <= 31; ++d) {
    EXPECT_EQ(StateOn(*calendar, On(2021, 1, d)), DayStateEnum::LockedAhead) << d;
  }

  // One hour before the first day the range ends before it starts, so the calendar is empty. The
  // lookups then give null, and the statistics must cope with having nothing to count.
  SetNow("2020-12-31T23:00:00Z");
  calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, true);
  EXPECT_THAT(calendar->Years, IsEmpty());
  EXPECT_EQ(calendar->GetTodaysMonth(), nullptr);
  EXPECT_EQ(calendar->GetTodaysYear(), nullptr);
  const auto stats = CalendarChallenge::GetCalendarStats(calendar);
  EXPECT_EQ(stats.FullWeeks + stats.FullMonths + stats.CompletedDays + stats.TotalStars, 0);
}

TEST_F(CalendarChallengeTest, TheCalendarFollowsTheDevicesLocalDate) {
  SetZone("Asia/Tokyo");
  SetNow("2026-03-10T20:00:00Z");  // 11 March in Tokyo.
  const auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false);
  // It is 05:00 on 11 March in Tokyo. Going by the UTC date, still the 10th, would leave this day
  // locked ahead.
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 11)), DayStateEnum::Unlocked);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 12)), DayStateEnum::LockedAhead);
}

TEST_F(CalendarChallengeTest, EnglishWeeksStartOnSundayAndTheOthersOnMonday) {
  // Counted without a calendar, the screen's is built in the player's language.
  const auto leadingCells = [] {
    // Without this reset the calendar of the previous language could be counted again.
    CalendarChallenge::myCalendar.reset();
    CalendarChallenge::GetCalendarStats();
    const auto& week = CalendarChallenge::myCalendar->GetMonth(1, 2021)->Weeks.front().Days;
    return std::ranges::count_if(week, &CalendarDay_Week::isEmpty);
  };
  struct Case {
    const char* language;
    bool us;
    long leading;
  };
  for (const auto& c : {Case{"EN", true, 5}, Case{"ES", false, 4}, Case{"RU", false, 4}}) {
    // The language has to change before the calendar is built, as the week start is settled then.
    Localization::ChangeLanguage(c.language);
    EXPECT_EQ(CalendarChallenge::DefaultUSCulture(), c.us) << c.language;
    EXPECT_EQ(leadingCells(), c.leading) << c.language;
  }
}

TEST_F(CalendarChallengeTest, BackwardsProgressiveUnlocksOneDayBeforeTheOldestPlayed) {
  SetNow("2026-03-12T12:00:00Z");
  // Builds a progressive calendar and gives the first day of March that is not locked behind, or a
  // default date if there is none. Each call also replaces myCalendar, which is read below.
  const auto lowest = [] {
    const auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, true, false);
    for (const auto& d : calendar->GetMonth(3, 2026)->Days) {
      if (d.State != DayStateEnum::LockedBehind) return d.Date;
    }
    return DateTime();
  };
  // With no history and no session, today is the only day open.
  EXPECT_EQ(lowest(), On(2026, 3, 12));

  Played(2026, 3, 10, 1);
  EXPECT_EQ(lowest(), On(2026, 3, 9));
  const auto calendar = CalendarChallenge::myCalendar;
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 8)), DayStateEnum::LockedBehind);
  EXPECT_FALSE(calendar->GetMonth(3, 2026)->Days[7].inBounds);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 10)), DayStateEnum::Beated);
  EXPECT_EQ(StateOn(*calendar, On(2026, 3, 11)), DayStateEnum::Unlocked);

  // The floor stays at the 9th: a day under way next to the oldest won one does not open the 8th.
  Playing(68, 2026);  // 9 March, next to the oldest won.
  EXPECT_EQ(lowest(), On(2026, 3, 9));
  Playing(64, 2026);  // 5 March, further back.
  // Here the session is the oldest day, and the floor is the day before it.
  EXPECT_EQ(lowest(), On(2026, 3, 4));

  player->LevelHistory_Challenge.clear();
  // With the history gone, the floor is the session's own day, not the one before.
  EXPECT_EQ(lowest(), On(2026, 3, 5));
}

TEST_F(CalendarChallengeTest, TodaysChallengeClosesWhenWonOrUnderWay) {
  EXPECT_TRUE(CalendarChallenge::IsTodayChallengeAvalaible());
  // Neither a loss today nor a win yesterday closes today's challenge.
  Played(2026, 3, 10, 0);
  Played(2026, 3, 9, 1);
  EXPECT_TRUE(CalendarChallenge::IsTodayChallengeAvalaible());
  Playing(69, 2026);
  EXPECT_FALSE(CalendarChallenge::IsTodayChallengeAvalaible());
  // Only a session on today's date counts; 68 is 9 March.
  Playing(68, 2026);
  EXPECT_TRUE(CalendarChallenge::IsTodayChallengeAvalaible());
  // A given-up entry marked won closes it too, though the calendar shows the day open.
  Played(2026, 3, 10, 1, true);
  EXPECT_FALSE(CalendarChallenge::IsTodayChallengeAvalaible());
}

TEST_F(CalendarChallengeTest, TheDefaultDayIsTheChallengeUnderWayElseTheLatestOpen) {
  Played(2026, 3, 10, 1);
  auto calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false);
  const auto* march = calendar->GetMonth(3, 2026);
  // The 10th is won and the later days are locked ahead, which leaves the 9th as the latest open
  // day.
  EXPECT_EQ(march->SearchForDefaultDay(nullptr).Date, On(2026, 3, 9));

  Playing(64, 2026);
  EXPECT_EQ(march->SearchForDefaultDay(challenge.ChallengeSession().get()).Date, On(2026, 3, 5));
  // A new session is not under way, so its date no longer decides.
  challenge.ChallengeSession()->NewSession = true;
  EXPECT_EQ(march->SearchForDefaultDay(challenge.ChallengeSession().get()).Date, On(2026, 3, 9));

  // No open day: the latest one in the limits.
  for (unsigned d = 1; d <= 9; ++d) Played(2026, 3, d, 1);
  // The wins show only in a rebuilt calendar. `march` points into the old one, so the month is
  // looked up again.
  calendar = CalendarChallenge::GetCalendar(CalendarMode::FullMonth, false, false);
  // 10 March is today and the last day in the limits; 11 to 31 March were only added to fill the
  // month.
  EXPECT_EQ(calendar->GetMonth(3, 2026)->SearchForDefaultDay(nullptr).Date, On(2026, 3, 10));
  EXPECT_TRUE(CalendarMonth().SearchForDefaultDay(nullptr).isEmpty);
}

TEST_F(CalendarChallengeTest, StatisticsCountASharedWeekOnceWithTheEarlierMonth) {
  // Sunday-first: 31 January 2021 shares its week with 1 to 6 February.
  for (unsigned d = 1; d <= 31; ++d) Played(2021, 1, d, 1);
  for (unsigned d = 1; d <= 6; ++d) Played(2021, 2, d, 1);
  auto stats = CalendarChallenge::GetCalendarStats(CalendarChallenge::GetCalendar(
      CalendarMode::Normal, false, true, On(2021, 1, 1), On(2021, 2, 28)));
  // January takes six Sunday-first weeks, the last being 31 January with 1 to 6 February.
  // February's first row is that same week and adds nothing. The short week of 1 and 2 January
  // counts as full, as blanks do not spoil it.
  EXPECT_EQ(stats.FullWeeks, 6);
  EXPECT_EQ(stats.FullMonths, 1);
  EXPECT_EQ(stats.CompletedDays, 37);
  EXPECT_EQ(stats.TotalStars, 37);

  // The last month's partial last week counts as full once its days are won.
  player->LevelHistory_Challenge.clear();
  for (unsigned d = 1; d <= 28; ++d) Played(2021, 2, d, 1);
  stats = CalendarChallenge::GetCalendarStats(CalendarChallenge::GetCalendar(
      CalendarMode::Normal, false, true, On(2021, 2, 1), On(2021, 2, 28)));
  // The rows start on 1, 7, 14, 21 and 28 February; the last holds a single day.
  EXPECT_EQ(stats.FullWeeks, 5);
  EXPECT_EQ(stats.FullMonths, 1);
  EXPECT_EQ(stats.CompletedDays, 28);

  // An unwon day in a shared first week spoils the later month only.
  player->LevelHistory_Challenge.clear();
  for (unsigned d = 1; d <= 31; ++d) Played(2021, 1, d, 1);
  for (unsigned d = 2; d <= 28; ++d) Played(2021, 2, d, 1);
  stats = CalendarChallenge::GetCalendarStats(CalendarChallenge::GetCalendar(
      CalendarMode::Normal, false, true, On(2021, 1, 1), On(2021, 2, 28)));
  // January gives the five weeks up to the 30th, February the four from the 7th on. The shared
  // week is lost because 1 February was not won, yet January still counts as a full month.
  EXPECT_EQ(stats.FullWeeks, 5 + 4);
  EXPECT_EQ(stats.FullMonths, 1);
  EXPECT_EQ(stats.CompletedDays, 31 + 27);
}

}  // namespace
}  // namespace game
