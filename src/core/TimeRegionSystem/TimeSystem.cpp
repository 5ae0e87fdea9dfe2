/*
 * Keeps the difference between a server's clock and the device's, and answers from it. When a
 * request is needed, getRegionAndTimeOnline starts getNistTime, which waits frame by frame and
 * then goes on to ReadResponse or FailRequest. The region is settled before the callback runs, as
 * the answer carries it. OnUpdate drives the tick and the automatic checks, and the reports of
 * those checks come back through OnAutoOnlineUpdate to restart the wait. The offsets, the region
 * and the success flag are static and outlive the object, while the counters belong to it.
 */
#include "core/TimeRegionSystem/TimeSystem.h"

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/TimeRegionSystem/TimeExtraction.h"
#include "core/TimeRegionSystem/TimeSystemRCData.h"
#include "core/Trace.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Period = TimeSystemUpdatePeriodEnum;
using TimeCallback = TimeSystem::TimeCallback;

TimeSpan LengthOf(Period period) {
  if (period == Period::EveryFrame) return {};
  if (period == Period::EveryHour) return 1h;
  return period == Period::EveryMinute ? 1min : 1s;
}

bool IsInGame() {
  return !GameFlow_Template::isInstaceNull() && GameFlow_Template::i()->isGameScene();
}

void Answer(const TimeCallback& callback, const TimeState& date, TimeType type) {
  if (callback) callback(date, type, TimeSystem::regionData);
}

void AnswerOffline(const TimeCallback& callback) {
  const DateTime now = DateTime::Now();
  Answer(callback, {now, now, now}, TimeType::Offline);
}

/// Why a request that may still be under way has nothing to read; empty if it has.
std::string ErrorOf(const platform::HttpRequest& request, bool timedOut) {
  using Result = platform::HttpResponse::Result;
  if (request.Done() && !request.Response().Succeeded()) {
    return request.Response().result == Result::NotSent ? "Send Web Request" : "network";
  }
  return timedOut ? "timeout" : "";
}

std::string_view NameOf(TimeType type) { return type == TimeType::GMT ? "GMT" : "Offline"; }

void LogRegionCheck(std::string_view check, TimeType type, const RegionData& region) {
  Trace::LogFormat("({0}) Online Time Updated! {1} was online time\nRegion: {2}", check,
                   NameOf(type), region.ToString());
}

void LogCheck(std::string_view check, TimeType type, bool online) {
  Trace::LogFormat("({0}) Online Time Updated! {1} was {2}online try", check, NameOf(type),
                   online ? "" : "not ");
}

engine::Task RunAfter(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}

}  // namespace

void TimeSystem::Initialize(TimeCallback Callback) {
  // The flag is static and may still be set from an earlier object; cleared, it makes
  // GetOnlineTime ask a server again.
  firstOnlineCheckOK_ = false;
  GameStartedAt = DateTime::Now();
  FirstTickAt = LastTickTime = ClampDateTimeTo(GameStartedAt, UpdatePeriod());

  // Decided just once, so the settings must be in place before Initialize is called.
  makesAutoChecks_ = settings_->SecondsBetweenAutoCheck >= 1;
  if (makesAutoChecks_) OnAutoOnlineUpdate.Add(this, &TimeSystem::autoCheckAutoUpdateListener);
  LoadingScreenManager::WaitForOthers_AddStarter(
      std::bind_front(&TimeSystem::LoadingScreenAutoChecker, engine::Handle<TimeSystem>(this)));

  getRegionAndTimeOnline([Callback](const TimeState& date, TimeType type, const auto& region) {
    LogRegionCheck("Init", type, region);
    Answer(Callback, date, type);
  });
}

void TimeSystem::SetScriptableSettings(std::shared_ptr<TimeSystemSettings> mySettings) {
  settings_ = mySettings ? std::move(mySettings) : std::make_shared<TimeSystemSettings>();
}

// After one good reply the answer is worked out at once from the offsets; until then, or if
// forced, a request is made. Without a system object to run the request, the device's clock
// answers.
void TimeSystem::GetOnlineTime(TimeCallback callback, bool ForceUpdate) {
  if (firstOnlineCheckOK_ && !ForceUpdate) {
    Answer(callback, CreateFakeGMTTime(), TimeType::GMT);
  } else if (const auto system = instance()) {
    system->getRegionAndTimeOnline(std::move(callback));
  } else {
    AnswerOffline(callback);
  }
}

// If the server said 12:00 GMT when the device showed 14:10, gmtOffset_ is -2:10, and at 15:10 on
// the device the GMT reading is 13:00.
TimeState TimeSystem::CreateFakeGMTTime(TimeSpan otherOffset) {
  const DateTime now = DateTime::Now() + otherOffset;
  return {now + gmtOffset_, now + localOffset_, now};
}

DateTime TimeSystem::ClampDateTimeTo(DateTime convert, Period period) {
  if (period == Period::EveryFrame) return convert;
  // For EverySecond, 10:15:42.7894 has a remainder of 0.7894 s, which is cut to 789 ms and gives
  // 10:15:42.0004. EveryFrame has to leave earlier, because its length is zero.
  return convert - floor<std::chrono::milliseconds>(convert.TimeOfDay() % LengthOf(period));
}

void TimeSystem::SetFallbackRegionData() {
  try {
    regionData = RegionData(ZelkorAndroidUtils::CountryCode());
  } catch (const std::exception& error) {
    Trace::LogErrorFormat(
        "TimeSystem Failed when retrieving Data from AndroidUtils.aar: {0}. RegionData is unknown",
        error.what());
    regionData = {};
  }
}

void TimeSystem::WaitFor(float time, std::function<void()> action) {
  Start(RunAfter(time, std::move(action)));
}

// These are no tasks, because one listener's exception would end a task for the rest of the run.
void TimeSystem::OnUpdate() {
  Updater();
  if (makesAutoChecks_) AutoChecker();
}

void TimeSystem::Updater() {
  // Instants, since readings go back when summer time ends; a clock that is set back ticks at once.
  const TimeSpan passed = engine::Clock::Now() - LastTickTime.ToInstant();
  // With EveryMinute and a last tick at 12:34:00, 12:34:59 is too early and 12:35:00 ticks. After
  // a gap of several periods there is one tick, not one for each.
  if (passed >= 0s && passed < LengthOf(UpdatePeriod())) return;
  // Stored before the signal, so that listeners read the new tick, and one that throws does not
  // bring the same tick back in the next frame.
  LastTickTime = ClampDateTimeTo(DateTime::Now(), UpdatePeriod());
  OnTimerUpdate.Emit(LastTickTime);
}

void TimeSystem::AutoChecker() {
  const TimeSystemSettings& s = *settings_;
  const bool inGame = IsInGame();
  const int interval = inGame ? s.SecondsBetweenAutoCheck_inGame : s.SecondsBetweenAutoCheck;
  if (autoCounter_ >= static_cast<float>(interval) && !autoCheckInProgress_) {
    // By the defaults, outside a game, a check comes about every 30 s and the fifth is forced to
    // ask a server, after some 150 s.
    const int turn = inGame ? s.AutoChecksBetweenOnlineTime_inGame : s.AutoChecksBetweenOnlineTime;
    ++onlineCheckCounter_;
    autoCounter_ = 0;
    // Set before the call, since the answer may come inside it: the listener then clears the flag,
    // and setting it afterwards would hold up the automatic checks.
    autoCheckInProgress_ = true;
    DoUpdateNow(turn >= 1 && onlineCheckCounter_ >= turn);
  }
  autoCounter_ += engine::Time::Delta();
}

void TimeSystem::autoCheckAutoUpdateListener(const TimeState&, TimeType, bool online) {
  if (online) onlineCheckCounter_ = 0;
  autoCheckInProgress_ = false;
  autoCounter_ = 0;
}

// The report carries `online` because the type can't tell: a GMT answer may come from the offsets
// alone.
void TimeSystem::DoUpdateNow(bool online) {
  const auto report = [online](const TimeState& date, TimeType type, const RegionData&) {
    LogCheck("Auto", type, online);
    OnAutoOnlineUpdate.Emit(date, type, online);
  };
  GetOnlineTime(report, online);
}

void TimeSystem::OnPauseChanged(bool paused) {
  if (paused) return;
  // The player is back, and may have left to change the clock.
  getRegionAndTimeOnline([](const TimeState& date, TimeType type, const RegionData& region) {
    LogRegionCheck("AppFocus", type, region);
    OnAutoOnlineUpdate.Emit(date, type, true);
  });
}

void TimeSystem::LoadingScreenAutoChecker() {
  // The request that the next automatic check would make is made now, while the player waits
  // anyway.
  const bool online = onlineCheckCounter_ + 1 >= settings_->AutoChecksBetweenOnlineTime;
  const auto report = [online](const TimeState& date, TimeType type, const RegionData&) {
    LogCheck("LoadingScreen", type, online);
    // Runs for an Offline answer too, so a failed request does not keep the loading screen
    // waiting.
    if (const auto finish = LoadingScreenManager::WaitForOthers_Finisher) finish();
    OnAutoOnlineUpdate.Emit(date, type, online);
  };
  GetOnlineTime(report, online);
}

void TimeSystem::getRegionAndTimeOnline(TimeCallback callback) {
  const auto remote = RemoteConfigManager::TimeSystem_RCSettings();
  const bool asksRegion = isFirstTime_ && remote->IsURLIpApi && !remote->EndpointURL.empty();
  const std::string& url = asksRegion ? remote->EndpointURL : settings_->OnlineTime_URL;

  if (platform::Device::Current().reachable && !url.empty()) {
    Start(getNistTime(url, asksRegion, std::move(callback)));
    return;
  }
  // No request has ended on this path, so isFirstTime_ stays as it is, and a later request can
  // still replace this region.
  if (regionData.DataType() == RegionData::RegionDataType::Unknown) SetFallbackRegionData();
  AnswerOffline(callback);
}

engine::Task TimeSystem::getNistTime(std::string url, bool asksRegion, TimeCallback callback) {
  const float timeOut = settings_->OnlineTime_TimeOut;
  const platform::HttpRequest request(url);
  float elapsed = 0;
  // With a limit of 5, frames of 0.5 s leave the loop at 5.5, since exactly 5 still waits. So
  // `elapsed` ends above the limit only if the time ran out.
  while (elapsed <= timeOut && !request.Done()) {
    elapsed += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  if (const std::string error = ErrorOf(request, elapsed > timeOut); error.empty()) {
    ReadResponse(request.Response(), asksRegion, callback);
  } else {
    // Comes before the callback, which is handed the region as well.
    SettleRegion(nullptr);
    FailRequest(error, callback);
  }
}

void TimeSystem::ReadResponse(const platform::HttpResponse& response, bool asksRegion,
                              const TimeCallback& callback) {
  // Each of the two is used if it is good, though the answer is online only if both are.
  const DateTime now = DateTime::Now();
  const extractDateResults date = extractDate(response);
  if (date.error.empty()) {
    gmtOffset_ = date.gmt - now;
    localOffset_ = date.local - now;
  }
  const extractRegionResults region = asksRegion ? extractRegion(response) : extractRegionResults();
  SettleRegion(asksRegion && region.error.empty() ? &region.Response : nullptr);

  // The offsets found above stay in use even then, but firstOnlineCheckOK_ is not set here, so
  // unless an earlier reply set it, the next question asks a server again.
  if (!region.error.empty()) return FailRequest(region.error, callback);
  if (!date.error.empty()) return FailRequest(date.error, callback);
  firstOnlineCheckOK_ = true;
  Answer(callback, {date.gmt, date.local, now}, TimeType::GMT);
}

void TimeSystem::FailRequest(const std::string& error, const TimeCallback& callback) {
  Trace::LogWarning(
      "TimeSystem: Warning when reaching Online Time, device might be offline, using local time. "
      "ERROR => " +
      error);
  AnswerOffline(callback);
}

/// The first request to end decides the region: by its reply, or without one by the device.
void TimeSystem::SettleRegion(const IpApiResponse* reply) {
  // Reading and clearing the flag in one step leaves later replies without a say, even if the
  // first request failed.
  if (!std::exchange(isFirstTime_, false)) return;
  if (!reply) return SetFallbackRegionData();
  regionData = RegionData(*reply);
}

}  // namespace game
