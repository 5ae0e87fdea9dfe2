/*
 * Checks when a daily gift falls due, how long is left until the next, and what giving one
 * changes. A test starts a manager, sets the last stamp and the clock, and then asks or gives.
 * Questions about the time go to the fixture's queue: with `late` false they are answered inside
 * the call, with `late` true they wait for Release, so the state in between can be looked at. The
 * rules in `remote` and the progress in `profile` are shared with the manager.
 */
#include <gmock/gmock.h>

#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "game/daily/DailyGift/DailyGiftTestClock.h"
#include "progression/Rewards/ChestPopUp.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

using DailyGiftManagerTest = DailyGiftFixture;

// One row of the calendar check. The test starts at index 2, so an `indexAfter` of 2 means that
// the run was kept and 0 that it began again.
struct DayCase {
  const char* name;
  const char* stamp;
  const char* now;
  int resetOnFail;
  bool due;
  int indexAfter;
};

class CalendarDayTest : public DailyGiftFixture, public testing::WithParamInterface<DayCase> {};

TEST_P(CalendarDayTest, ComparesDatesAndResetsAMissedDayOnlyWhenAsked) {
  const DayCase& c = GetParam();
  remote->RESET_ON_FAIL = c.resetOnFail;
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  profile->NextGiftIndex = 2;
  StampAt(c.stamp);
  SetNow(c.now);
  EXPECT_EQ(Due(manager), c.due);
  EXPECT_EQ(profile->NextGiftIndex, c.indexAfter);
}

// Dates decide, not hours passed. In SameDay almost 24 hours bring no gift, while in
// MidnightPassed one minute is enough. The two missed cases lie 44 hours apart, from noon on the
// 10th to 8:00 on the 12th, which skips the 11th; they differ in the reset rule alone. A clock set
// back gives no gift and costs no progress.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarDayTest,
    testing::Values(
        DayCase{"SameDay", "2026-03-10T00:00:01Z", "2026-03-10T23:59:59Z", 1, false, 2},
        DayCase{"MidnightPassed", "2026-03-10T23:59:00Z", "2026-03-11T00:00:00Z", 1, true, 2},
        DayCase{"MissedAndReset", "2026-03-10T12:00:00Z", "2026-03-12T08:00:00Z", 1, true, 0},
        DayCase{"MissedAndKept", "2026-03-10T12:00:00Z", "2026-03-12T08:00:00Z", 0, true, 2},
        DayCase{"ClockSetBack", "2026-03-10T12:00:00Z", "2026-03-09T12:00:00Z", 1, false, 2},
        DayCase{"ClockSetFarBack", "2026-03-10T12:00:00Z", "2025-03-10T12:00:00Z", 1, false, 2},
        DayCase{"AcrossTheYear", "2026-12-31T22:00:00Z", "2027-01-01T01:00:00Z", 1, true, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(DailyGiftManagerTest, APeriodFallsDueExactlyAndItsTimeLeftGoesNegative) {
  // The period is in seconds: 86,400 is 24 hours, so a stamp at noon on the 10th makes the gift
  // due at noon on the 11th, that instant included.
  auto& manager = StartManager(DailyGiftType::CountPeriod, 86'400);
  StampAt("2026-03-10T12:00:00Z");
  SetNow("2026-03-11T11:59:59Z");
  EXPECT_FALSE(Due(manager));
  EXPECT_EQ(manager.TimeToNextGift(), seconds(1));
  SetNow("2026-03-11T12:00:00Z");
  EXPECT_TRUE(Due(manager));
  SetNow("2026-03-11T13:00:00Z");
  EXPECT_EQ(manager.TimeToNextGift(), -hours(1));

  // A period beyond every calendar is never due, and its time left is merely very long.
  manager.settings->DailyGiftPeriod = 1e12;
  EXPECT_FALSE(Due(manager));
  EXPECT_GT(manager.TimeToNextGift(), std::chrono::days(365 * 1000));
}

TEST_F(DailyGiftManagerTest, TheTimeLeftOfADayRunsToTheMidnightAfterTheLastGift) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  SetNow("2026-03-10T21:30:00Z");
  EXPECT_EQ(manager.TimeToNextGift(), hours(2) + minutes(30));
  // Given today, and then the clock set back a day.
  StampAt("2026-03-10T08:00:00Z");
  SetNow("2026-03-09T21:30:00Z");
  // The count runs to the end of the stamped day, the 10th, and not of the day on the clock: 2:30
  // to the first midnight and another 24 hours.
  EXPECT_EQ(manager.TimeToNextGift(), hours(26) + minutes(30));
}

TEST_F(DailyGiftManagerTest, ANewPlayerHasTheFirstGiftAtOnceUnlessTheRunSaysOtherwise) {
  EXPECT_TRUE(Due(StartManager(DailyGiftType::CalendarDay)));

  // Stamped at the start instead; nothing can be given until that stamp's answer has come.
  remote->START_RECLAIMABLE = 0;
  // Set before the start, because the manager asks for the time of its first stamp while it is
  // being initialized.
  late = true;
  auto& second = StartManager(DailyGiftType::CalendarDay);
  EXPECT_TRUE(DailyGiftManager_Template::DailyBlocked);
  EXPECT_EQ(second.GivePlayerDailyGift(true), nullptr);
  Release();
  EXPECT_FALSE(DailyGiftManager_Template::DailyBlocked);
  EXPECT_FALSE(Due(second));
}

class GivingTest : public EitherAnswer {};

TEST_P(GivingTest, AGiftIsGrantedAnnouncedStampedAndTheRunMovesOn) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  // Release looks at `online` when it answers, not when the question was asked.
  online = true;
  std::vector<int> received;
  GEvent_Day_DailyGiftRecieved::RegisterListener(
      this, [&](const GEvent_Day_DailyGiftRecieved& event) { received.push_back(event.index); });
  int announced = 0;
  manager.OnGift.Add(this, [&](const DailyGift&) { ++announced; });

  const int coins = Coins();
  const DailyGift* gift = manager.GivePlayerDailyGift(true);
  ASSERT_NE(gift, nullptr);
  ASSERT_EQ(gift->Rewards.size(), 1u);
  EXPECT_EQ(gift->Rewards[0].Amount, 50);
  EXPECT_EQ(ChestPopUp::RewardTitle_Key, "<DAILYGIFT>");
  EXPECT_EQ(Coins(), coins + 50) << "granted before the chest shows";
  EXPECT_THAT(received, testing::ElementsAre(0));
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(profile->NextGiftIndex, 1);
  EXPECT_FALSE(manager.Instant_Gift_Rdy());
  // A second gift waits for the first one's stamp.
  EXPECT_EQ(manager.GivePlayerDailyGift(true) == nullptr, late);
  Release();

  // The stamp keeps each online reading where it belongs.
  const DateTime now = DateTime::Now();
  const TimeState& stamp = profile->LastGivenGiftTime();
  EXPECT_EQ(stamp.GMTTime, now + kGmtAhead);
  EXPECT_EQ(stamp.LocalTime, now + kLocalAhead);
  EXPECT_EQ(stamp.OfflineTime, now);
  EXPECT_TRUE(profile->DailyGiftOnlineTime);
}

INSTANTIATE_TEST_SUITE_P(Answers, GivingTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Late" : "AtOnce"; });

TEST_F(DailyGiftManagerTest, TheGiftIsAnnouncedAsWaitingBeforeItCanBeTakenOnHearingSo) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  // The gift is announced as waiting, then as taken, even when it is given on hearing that it is
  // due.
  std::vector<bool> waiting;
  GEvent_IAPS_DailyGift::RegisterListener(
      this, [&](const GEvent_IAPS_DailyGift& event) { waiting.push_back(event.active); });
  // The gift is given from inside the check's own callback. Were the callback run before the
  // waiting event was sent, the list would read false, true.
  manager.IsGiftReady([&](bool due) {
    if (due) manager.GivePlayerDailyGift(true);
  });
  Release();
  EXPECT_THAT(waiting, testing::ElementsAre(true, false));
}

TEST_F(DailyGiftManagerTest, TheEndOfTheRunStartsAgainOrRepeatsTheLastDay) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  profile->NextGiftIndex = 2;
  manager.GivePlayerDailyGift(true);
  EXPECT_EQ(profile->NextGiftIndex, 0);

  // This rule is read when a gift is given, so it changes under a running manager without
  // DoSchedule.
  remote->RESET_ON_FINISH = 0;
  profile->NextGiftIndex = 2;
  manager.GivePlayerDailyGift(true);
  EXPECT_EQ(profile->NextGiftIndex, 2);
}

TEST_F(DailyGiftManagerTest, ARunShortenedUnderTheIndexGivesItsFirstDay) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  profile->NextGiftIndex = 2;
  remote->DAILYGIFTS = "10c,20c";
  // The run is parsed when the manager starts, so a new text in `remote` needs this call to count.
  manager.DoSchedule();
  ASSERT_EQ(manager.NextGift(), &manager.DailyGiftScheduleList()[0]);

  const DailyGift* gift = manager.GivePlayerDailyGift(true);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Rewards.at(0).Amount, 10);
  EXPECT_EQ(profile->NextGiftIndex, 1);
}

TEST_F(DailyGiftManagerTest, TheRunReadsEveryDayAndEmptyDaysHaveNoRewards) {
  // Commas part the days and semicolons the rewards of one day, so 100;1 is a single day with two
  // rewards.
  remote->DAILYGIFTS = "50c,,100;1";
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  const auto& run = manager.DailyGiftScheduleList();
  ASSERT_EQ(run.size(), 3u);
  EXPECT_TRUE(run[1].Rewards.empty());
  EXPECT_EQ(run[2].Rewards.size(), 2u);

  // A day without rewards is still given, with no chest to show nothing in.
  profile->NextGiftIndex = 1;
  ChestPopUp::RewardsData.reset();
  EXPECT_NE(manager.GivePlayerDailyGift(true), nullptr);
  EXPECT_FALSE(ChestPopUp::RewardsData.has_value());
  EXPECT_EQ(profile->NextGiftIndex, 2);

  remote->DAILYGIFTS = "";
  manager.DoSchedule();
  EXPECT_EQ(manager.DailyGiftScheduleList().size(), 1u);
}

class CachedAnswerTest : public EitherAnswer {};

TEST_P(CachedAnswerTest, TheFirstLookStartsACheckAndKeepsItsAnswer) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  profile->DailyGiftOnlineTime = true;
  StampAt("2026-03-10T11:00:00Z");
  // StampAt clears this flag, so it is set again afterwards; with it, the check has to wait for a
  // time answer.
  profile->DailyGiftOnlineTime = true;
  EXPECT_FALSE(manager.Instant_Gift_Rdy());
  Release();
  EXPECT_FALSE(manager.Instant_Gift_Rdy()) << "not due today, whatever the look answered";

  SetNow("2026-03-11T11:00:00Z");
  auto& other = StartManager(DailyGiftType::CalendarDay);
  // The first look returns false even when its check is answered within the call, as a new manager
  // has no kept answer yet. The look after Release reads what that check has left.
  EXPECT_FALSE(other.Instant_Gift_Rdy());
  Release();
  EXPECT_TRUE(other.Instant_Gift_Rdy());
}

INSTANTIATE_TEST_SUITE_P(Answers, CachedAnswerTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Late" : "AtOnce"; });

TEST_F(DailyGiftManagerTest, ADeviceStampMovesOntoOnlineTimeOnceThereIsSome) {
  auto& manager = StartManager(DailyGiftType::CalendarDay);
  // StampAt writes 8:00 to all three readings. The first online check shifts them by the lead of
  // each online clock over the device's: GMT 9:00, local 10:00, offline still 8:00.
  StampAt("2026-03-10T08:00:00Z");
  online = true;
  EXPECT_FALSE(Due(manager));
  const TimeState& stamp = profile->LastGivenGiftTime();
  EXPECT_EQ(stamp.GMTTime, stamp.OfflineTime + kGmtAhead);
  EXPECT_EQ(stamp.LocalTime, stamp.OfflineTime + kLocalAhead);
  EXPECT_TRUE(profile->DailyGiftOnlineTime);

  // Offline again, the next check falls back to the device and says so in the profile.
  online = false;
  EXPECT_FALSE(Due(manager));
  EXPECT_FALSE(profile->DailyGiftOnlineTime);

  // A stamp that was never set counts as 55 hours ago.
  profile->SetLastGivenGiftTime(TimeState(DateTime(), DateTime(), DateTime()));
  online = true;
  EXPECT_TRUE(Due(manager));
  EXPECT_EQ(profile->LastGivenGiftTime().OfflineTime, DateTime::Now() - hours(55));
}

TEST_F(DailyGiftManagerTest, EveryLoadingScreenWaitsForOneCheck) {
  // The list is static, so entries of earlier managers are dropped before this one adds its own.
  LoadingScreenManager::WaitForOthers_Starter.clear();
  StartManager(DailyGiftType::CalendarDay);
  ASSERT_EQ(LoadingScreenManager::WaitForOthers_Starter.size(), 1u);
  late = true;
  int finished = 0;
  LoadingScreenManager::WaitForOthers_Finisher = [&] { ++finished; };
  LoadingScreenManager::WaitForOthers_Starter[0]();
  EXPECT_EQ(finished, 1) << "a check by the device's clock answers at once";
  // With the stamp on online time the same starter has to ask, and `late` holds the answer, so the
  // loading screen is not told to go on until Release.
  profile->DailyGiftOnlineTime = true;
  LoadingScreenManager::WaitForOthers_Starter[0]();
  EXPECT_EQ(finished, 1);
  Release();
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace game
