/*
 * Runs the daily gift from schedule to reward. A comma-separated text becomes the list of days,
 * and a readiness check compares the profile's last stamp with the present and stores the answer.
 * Giving takes the day at the profile's index, asks for a new stamp, tells listeners and moves the
 * index on. The stamp, the index and the flag that picks online or device time live in the
 * profile, while `DailyBlocked` holds back giving until a requested stamp has its time.
 */
#include "daily/DailyGift/DailyGiftManager.h"

#include <algorithm>

#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "engine/tasks/Waits.h"
#include "progression/Rewards/ChestPopUp.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfigModels.h"

namespace game {
namespace {

using std::chrono::days;

/// Splits at every comma, keeping empty pieces.
std::vector<std::string> Days(const std::string& text) {
  // Starting with one piece means that even an empty text yields one day: "a,,b" gives three
  // pieces and "" gives one. Giving relies on this when it indexes the schedule without checking
  // for an empty one.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

void FireActive(bool active) {
  GEvent_IAPS_DailyGift event;
  event.Description = "Activamos el daily gift";
  event.active = active;
  event.FireEvent();
}

}  // namespace

bool DailyGiftManager_Template::isInitialized() {
  const auto manager = instance();
  return manager && manager->settings != nullptr;
}

void DailyGiftManager_Template::Initialize(std::shared_ptr<DailyGiftSettings> mySettings) {
  settings = std::move(mySettings);
  DoSchedule();
  const auto profile = Profile::instance();
  // A new profile is stamped with the present when the start is not reclaimable, so its first gift
  // has to wait out the rule like any other.
  if (StartsReclaimable() == 0 && profile && profile->NewProfile) UpdateLastGivenTime();
  SetUpAutoCheck();
}

DailyGiftType DailyGiftManager_Template::Type() const {
  return settings ? settings->Type : DailyGiftType::CountPeriod;
}

// In seconds, as `IsDue` compares it with a count of seconds.
double DailyGiftManager_Template::GiftPeriod() const {
  return settings ? settings->DailyGiftPeriod : 0;
}

int DailyGiftManager_Template::NextGiftIndex() const {
  const auto profile = Profile::instance();
  return profile ? profile->NextGiftIndex : 0;
}

const std::vector<DailyGift>& DailyGiftManager_Template::DailyGiftScheduleList() {
  if (!schedule_) DoSchedule();
  return *schedule_;
}

const DailyGift* DailyGiftManager_Template::NextGift() {
  const auto& schedule = DailyGiftScheduleList();
  if (schedule.empty()) return nullptr;
  const int index = NextGiftIndex();
  return index >= 0 && index < static_cast<int>(schedule.size()) ? &schedule[index]
                                                                 : &schedule.front();
}

void DailyGiftManager_Template::DoSchedule() {
  std::vector<DailyGift> schedule;
  for (const std::string& day : Days(DailyGifts_Serialized())) schedule.emplace_back(day);
  // Replaces the whole list, so pointers from `NextGift` or from giving must not be kept across a
  // rebuild.
  schedule_ = std::move(schedule);
}

// Readiness.

bool DailyGiftManager_Template::Instant_Gift_Rdy() {
  // A stored answer stands however much time passes; only a new check or a given chest gift
  // changes it.
  if (_instant_Gift_Rdy) return *_instant_Gift_Rdy;
  // The check stores its own answer, whenever it comes.
  IsGiftReady({});
  return false;
}

void DailyGiftManager_Template::CacheAnswer(bool due) { _instant_Gift_Rdy = due; }

void DailyGiftManager_Template::IsGiftReady(std::function<void(bool)> callback) {
  const auto answer = [callback](bool due) {
    if (callback) callback(due);
  };
  const auto profile = Profile::instance();
  // Nothing is stored here, so `Instant_Gift_Rdy` will ask again if it had no answer yet.
  if (!profile) return answer(false);
  const engine::Handle<DailyGiftManager_Template> self(this);

  if (profile->DailyGiftOnlineTime) {
    AskTime([self, answer](const TimeState& now, TimeType type, const RegionData&) {
      // Fetched again because the answer may come frames later, when the profile or the manager
      // may be gone.
      const auto profile = Profile::instance();
      if (!self || !profile) return answer(false);
      const bool offline = type == TimeType::Offline;
      // With no online time to be had, this and later checks compare device readings until a stamp
      // is moved back online.
      if (offline) profile->DailyGiftOnlineTime = false;
      const bool due = self->IsDue(now, profile->LastGivenGiftTime(), offline);
      self->CacheAnswer(due);
      // Told before the caller hears, since the caller may give the gift at once.
      if (due) FireActive(true);
      answer(due);
    });
    return;
  }
  const bool due = IsDue(TimeSystem::CreateFakeGMTTime(), profile->LastGivenGiftTime(), true);
  CacheAnswer(due);
  if (due) FireActive(true);
  answer(due);
  // Comes last, so the answer above rests on the device stamp as it was. The handle is tested
  // because the callback may have removed the manager.
  if (self) self->TryTransformTimeToOnline();
}

bool DailyGiftManager_Template::IsDue(const TimeState& now, const TimeState& then, bool byDevice) {
  // Both moments give the same kind of reading, so an offset between the device's clock and GMT
  // does not count as elapsed time.
  const DateTime tNow = byDevice ? now.OfflineTime : now.GMTTime;
  const DateTime tThen = byDevice ? then.OfflineTime : then.GMTTime;
  if (Type() == DailyGiftType::CountPeriod) {
    return Total<std::chrono::seconds>(tNow - tThen) >= GiftPeriod();
  }
  const DateTime today = tNow.Date();
  const DateTime lastDay = tThen.Date();
  // A last gift on 3 May at 23:50 is due again on 4 May at 00:10 and nothing is missed. On 5 May a
  // day was missed: the gift is still due, but the run may restart at index 0.
  const bool missed = lastDay < today && lastDay + days(1) != today;
  if (missed && ResetOnFail() > 0) {
    if (const auto profile = Profile::instance()) profile->NextGiftIndex = 0;
  }
  // A clock set back to an earlier day waits for the day after the last gift: going back and
  // forth would otherwise pay every day's gift again.
  return lastDay < today;
}

// Stamps.

void DailyGiftManager_Template::UpdateLastGivenTime() {
  // Set before asking, since the answer may come inside the call; set afterwards, it would stay
  // true and block giving.
  DailyBlocked = true;
  AskTime([](const TimeState& answer, TimeType type, const RegionData&) {
    DailyBlocked = false;
    const auto profile = Profile::instance();
    if (!profile) return;
    if (type == TimeType::Offline || Force_OfflineTime) {
      const TimeState& old = profile->LastGivenGiftTime();
      const DateTime now = DateTime::Now();
      // All three readings move by the time passed on the device. An old stamp of 10:00 device and
      // 08:00 GMT, renewed at 12:00 device, becomes 10:00 GMT.
      const TimeSpan elapsed = now - old.OfflineTime;
      profile->SetLastGivenGiftTime(TimeState(old.GMTTime + elapsed, old.LocalTime + elapsed, now));
      profile->DailyGiftOnlineTime = false;
    } else {
      profile->SetLastGivenGiftTime(
          TimeState(answer.GMTTime, answer.LocalTime, answer.OfflineTime));
      profile->DailyGiftOnlineTime = true;
    }
  });
}

void DailyGiftManager_Template::TryTransformTimeToOnline() {
  AskTime([](const TimeState& answer, TimeType type, const RegionData&) {
    const auto profile = Profile::instance();
    if (type == TimeType::Offline || !profile) return;
    TimeState stamp = profile->LastGivenGiftTime();
    // Going back 55 hours always crosses at least two midnights, so by the calendar rule an unset
    // stamp counts as a due gift.
    if (stamp.OfflineTime == DateTime()) stamp.OfflineTime = DateTime::Now() - NeverStampedAgo;
    const DateTime offline = stamp.OfflineTime;
    // The present offsets are applied to the old device reading: with 12:00 on the device and
    // 10:00 GMT now, a stamp of 09:00 becomes 07:00 GMT.
    profile->SetLastGivenGiftTime(TimeState(offline + (answer.GMTTime - answer.OfflineTime),
                                            offline + (answer.LocalTime - answer.OfflineTime),
                                            offline));
    profile->DailyGiftOnlineTime = true;
  });
}

// Giving.

int DailyGiftManager_Template::IndexToGive() {
  const int index = NextGiftIndex();
  const int count = static_cast<int>(DailyGiftScheduleList().size());
  // A run shortened by a remote update leaves the index past its end: it starts again.
  return index >= 0 && index < count ? index : 0;
}

void DailyGiftManager_Template::Announce(const DailyGift& gift, int index) {
  OnGift.Emit(gift);
  FireActive(false);
  GEvent_Day_DailyGiftRecieved received;
  received.Description = "DailyGift: Gift was given to the player";
  received.Gift = gift;
  received.index = index;
  received.FireEvent();
  // Last, so listeners that read the profile's index still find the day just given.
  Advance(index);
}

void DailyGiftManager_Template::Advance(int given) {
  const auto profile = Profile::instance();
  if (!profile) return;
  const int count = static_cast<int>(DailyGiftScheduleList().size());
  int next = given + 1;
  // In a run of 7, giving index 6 makes `next` 7, which becomes 0 when the run restarts, or 6
  // again so that the last day repeats.
  if (next >= count) next = ResetOnFinished() != 0 ? 0 : count - 1;
  profile->NextGiftIndex = next;
}

const DailyGift* DailyGiftManager_Template::GivePlayerDailyGift(bool /*AnimateParticles*/) {
  if (DailyBlocked) return nullptr;
  const int index = IndexToGive();
  const DailyGift* gift = &DailyGiftScheduleList()[index];
  // A day without rewards opens no chest, which would only report that it has nothing to show.
  if (!gift->Rewards.empty()) {
    ChestPopUp::SetChest_Normal(gift->Rewards, ChestPopUp::REWARD_TITLE_DAILY_GIFT,
                                ChestPopUp::REWARD_IMAGE_KEY_NORMAL, false, true, true, true, false,
                                false);
  }
  UpdateLastGivenTime();
  // Keeps `Instant_Gift_Rdy` from offering the same gift again before the next check.
  CacheAnswer(false);
  Announce(*gift, index);
  return gift;
}

const DailyGift* DailyGiftManager_Template::GivePlayerDailyGift_fromMarket(
    std::optional<engine::Vec2> /*start*/) {
  if (DailyBlocked) return nullptr;
  const int index = IndexToGive();
  const DailyGift* gift = &DailyGiftScheduleList()[index];
  UpdateLastGivenTime();
  RewardData::GiveRewardsToPlayer(gift->Rewards);
  Announce(*gift, index);
  return gift;
}

TimeSpan DailyGiftManager_Template::TimeToNextGift() const {
  const auto profile = Profile::instance();
  if (!profile) return {};
  const TimeState& stamp = profile->LastGivenGiftTime();
  const DateTime now = DateTime::Now();
  if (Type() == DailyGiftType::CountPeriod) {
    // A period longer than any calendar holds would not fit in a span; the date stops at its edge.
    const double limit = Total<std::chrono::seconds>(TimeSpan::max()) / 2;
    const double period = std::clamp(GiftPeriod(), -limit, limit);
    return stamp.OfflineTime +
           std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(period)) - now;
  }
  // Present GMT is worked out without asking, from the stamp plus the device time since. A stamp
  // of 07:00 GMT and 09:00 device, read at 12:00 device, gives 10:00, so 14 hours remain until
  // midnight.
  const DateTime base =
      profile->DailyGiftOnlineTime ? stamp.GMTTime + (now - stamp.OfflineTime) : now;
  const DateTime last = profile->DailyGiftOnlineTime ? stamp.GMTTime : stamp.OfflineTime;
  // Taking the later moment matches `IsDue` for a clock set back: with the last gift on 5 May and
  // the clock at noon on 3 May, the wait runs to 6 May, 60 hours.
  return (std::max(base, last) + days(1)).Date() - base;
}

// Checks outside the pop-up.

void DailyGiftManager_Template::SetUpAutoCheck() {
  const engine::Handle<DailyGiftManager_Template> self(this);
  LoadingScreenManager::WaitForOthers_AddStarter([self] {
    const auto finish = [] {
      if (LoadingScreenManager::WaitForOthers_Finisher)
        LoadingScreenManager::WaitForOthers_Finisher();
    };
    // The loading screen waits for the finisher, so it is called even when the manager is gone.
    if (!self) return finish();
    self->AutoCheck(finish);
  });
}

void DailyGiftManager_Template::AutoCheck(std::function<void()> callback) {
  IsGiftReady([callback](bool due) {
    Trace::Log(std::string("DailyGift is ") + (due ? "" : "NOT ") + "ready");
    if (callback) callback();
  });
}

// The game's manager.

void DailyGiftManager::Initialize(std::shared_ptr<DailyGiftSettings> mySettings) {
  DailyGiftManager_Template::Initialize(std::move(mySettings));
  // Removing first keeps a single subscription if this runs twice.
  RemoteConfigManager_Template::OnUpdated.Remove(this, &DailyGiftManager::OnRemoteUpdated);
  RemoteConfigManager_Template::OnUpdated.Add(this, &DailyGiftManager::OnRemoteUpdated);
}

void DailyGiftManager::OnRemoteUpdated(bool) {
  // Unsubscribing here makes the rebuild happen once per `Initialize`, however many updates
  // follow.
  RemoteConfigManager_Template::OnUpdated.Remove(this, &DailyGiftManager::OnRemoteUpdated);
  Start(RebuildLater());
}

engine::Task DailyGiftManager::RebuildLater() {
  co_await engine::Seconds(1);
  // The profile's index is left as it is; `IndexToGive` copes if the new run is shorter.
  DoSchedule();
}

void DailyGiftManager::OnDisabled() {
  RemoteConfigManager_Template::OnUpdated.Remove(this, &DailyGiftManager::OnRemoteUpdated);
}

namespace {

// Asked anew by each getter below, so changed rules hold from the next call, while a changed run
// needs `DoSchedule`. Without remote settings the text is empty and the rules are 0: a missed day
// resets nothing, and a finished run stays on its last day.
std::shared_ptr<DailyGift_RCSettings> Remote() { return RemoteConfigManager::DailyGift(); }

}  // namespace

std::string DailyGiftManager::DailyGifts_Serialized() const {
  const auto remote = Remote();
  return remote ? remote->DAILYGIFTS : std::string();
}

int DailyGiftManager::ResetOnFail() const {
  const auto remote = Remote();
  return remote ? remote->RESET_ON_FAIL : 0;
}

int DailyGiftManager::ResetOnFinished() const {
  const auto remote = Remote();
  return remote ? remote->RESET_ON_FINISH : 0;
}

int DailyGiftManager::StartsReclaimable() const {
  const auto remote = Remote();
  return remote ? remote->START_RECLAIMABLE : 0;
}

}  // namespace game
