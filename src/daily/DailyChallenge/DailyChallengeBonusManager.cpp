/*
 * Decides whether today's bonus is still free by comparing the date of the last claim with the
 * current one, and caches the answer for badges that ask often. A check or a claim may have to
 * wait for the online time, so counters track those under way. A claim makes the answer false at
 * once, and when the last pending one is stamped the cache is emptied, so the next question starts
 * a new check.
 */
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"

#include <chrono>
#include <string>

#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Profile/Profile.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"

namespace game {

namespace {

constexpr double kAutoCheckSeconds = 60;

}  // namespace

bool DailyChallengeBonusManager::IsBonusReady() {
  if (_instant_Calendar_Rdy) return *_instant_Calendar_Rdy;
  // Badges ask in every refresh; one check at a time is enough.
  if (checksPending_ == 0) PerformFullBonusCheck();
  return false;
}

void DailyChallengeBonusManager::PerformFullBonusCheck(std::function<void(bool)> callback) {
  const auto decide = [callback = std::move(callback)](bool ready) {
    // A claim still waiting for its time has taken today's bonus.
    if (claimsPending_ > 0) ready = false;
    if (callback) callback(ready);
    // Stored before the event fires, so a listener that calls IsBonusReady gets true.
    _instant_Calendar_Rdy = ready;
    if (ready) FireCalendarBonusReady(true);
  };
  const auto profile = Profile::instance();
  if (!profile) return decide(false);
  // After an offline claim or check, the device's dates are compared without asking for the online
  // time, and the answer comes within this call.
  if (!profile->DailyGiftOnlineTime) {
    return decide(isCalendarBonusReady(TimeSystem::CreateFakeGMTTime(),
                                       profile->LastCalendarBonusTaken(), true));
  }
  // Counted before the request, since the answer may arrive inside it.
  ++checksPending_;
  TimeSystem::GetOnlineTime([decide](const TimeState& now, TimeType type, const RegionData&) {
    --checksPending_;
    const auto player = Profile::instance();
    if (!player) return decide(false);
    const bool offline = type == TimeType::Offline;
    // The profile stays on the device's clock until a claim gets an online time.
    if (offline) player->DailyGiftOnlineTime = false;
    const TimeState answered = now;
    decide(isCalendarBonusReady(answered, player->LastCalendarBonusTaken(), offline));
  });
}

void DailyChallengeBonusManager::SetBonusAsPlayed() {
  if (!Profile::instance()) return;
  // Taken from now on, whenever the time comes.
  ++claimsPending_;
  _instant_Calendar_Rdy = false;
  TimeSystem::GetOnlineTime([](const TimeState& now, TimeType type, const RegionData&) {
    --claimsPending_;
    const auto profile = Profile::instance();
    if (!profile) return;
    if (type == TimeType::Offline || Force_OfflineTime()) {
      // Offline, the device time passed since the last claim is added to its other two times. If
      // that claim was at 10:00 by the device and 09:00 GMT, one made 24 hours later is stamped
      // 09:00 GMT the next day.
      const TimeState last = profile->LastCalendarBonusTaken();
      const DateTime deviceNow = DateTime::Now();
      const TimeSpan elapsed = deviceNow - last.OfflineTime;
      profile->SetLastCalendarBonusTaken(
          TimeState(last.GMTTime + elapsed, last.LocalTime + elapsed, deviceNow));
      profile->DailyGiftOnlineTime = false;
    } else {
      profile->SetLastCalendarBonusTaken(now);
      profile->DailyGiftOnlineTime = true;
    }
    // While another claim waits, the answer must stay false.
    if (claimsPending_ == 0) _instant_Calendar_Rdy.reset();
  });
}

bool DailyChallengeBonusManager::isCalendarBonusReady(const TimeState& tnow, const TimeState& tthen,
                                                      bool AvoidOnline) {
  // Dates are compared, not elapsed hours: a claim at 23:50 frees the bonus again at midnight. A
  // clock set back to an earlier day gives false.
  return tthen.GetTime(false, AvoidOnline).Date() < tnow.GetTime(false, AvoidOnline).Date();
}

void DailyChallengeBonusManager::FireCalendarBonusReady(bool /*active*/) {
  GEvent_Calendar_CalendarBonusIsReady().FireEvent();
}

void DailyChallengeBonusManager::SetUpAutoCheck() {
  LoadingScreenManager::WaitForOthers_AddStarter(&AutoCheck_LoadingScreen);
}

void DailyChallengeBonusManager::AutoCheck_LoadingScreen() {
  AutoCheck([] {
    if (const auto finish = LoadingScreenManager::WaitForOthers_Finisher) finish();
  });
}

void DailyChallengeBonusManager::AutoCheck(std::function<void()> callback) {
  const DateTime now = DateTime::Now();
  if (LastCheck && now - *LastCheck <= SecondsToTimeSpan(kAutoCheckSeconds)) {
    // The callback runs on this path too, or a loading screen waiting for it would not be
    // released.
    if (callback) callback();
    return;
  }
  PerformFullBonusCheck([callback = std::move(callback)](bool ready) {
    Trace::Log(std::string("Daily Calendar Bonus is ") + (ready ? "" : "NOT ") + "ready");
    if (callback) callback();
  });
}

TimeSpan DailyChallengeBonusManager::SecondsToTimeSpan(double seconds) {
  return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace game
