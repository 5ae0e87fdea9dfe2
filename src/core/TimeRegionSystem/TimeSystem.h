#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/Time/TimeState.h"
#include "core/TimeRegionSystem/TimeSystemSettings.h"
#include "core/TimeRegionSystem/TimeType.h"
#include "engine/base/Signal.h"
#include "services/User/RegionData.h"

namespace platform {
struct HttpResponse;
}

namespace game {

/// Takes the time from a server, so that setting the device's clock earns no reward. It
/// keeps how far the two differ, answers from that, and asks again now and then. The first request
/// of a run also finds the player's region. Without a server, both come from the device.
class TimeSystem final : public SingletonNonPersistant<TimeSystem> {
 public:
  using TimeCallback = std::function<void(const TimeState&, TimeType, const RegionData&)>;

  static constexpr auto prefsPathFromResources = "TimeSystemSettings";

  /// The tick: once in each period of the device's clock, however that is moved, and whether or not
  /// game time stands still. It gives LastTickTime.
  static inline engine::Signal<DateTime> OnTimerUpdate;
  /// After each automatic, loading-screen and focus check. The flag is set if it was a server's
  /// turn to be asked, even in vain.
  static inline engine::Signal<const TimeState&, TimeType, bool> OnAutoOnlineUpdate;

  /// Readings of the device's clock. Those of ticks are cut to the period.
  static inline DateTime GameStartedAt;
  static inline DateTime FirstTickAt;
  static inline DateTime LastTickTime;
  /// Unknown until the first answer.
  static inline RegionData regionData;

  /// Starts the tick and the checks, and gives `Callback` the first answer.
  void Initialize(TimeCallback Callback);
  /// Null stands for the defaults.
  void SetScriptableSettings(std::shared_ptr<TimeSystemSettings> mySettings);
  TimeSystemUpdatePeriodEnum UpdatePeriod() const { return settings_->TimerUpdate; }

  /// Answers exactly once, and maybe before it returns. It asks a server only if none has answered
  /// yet, or if forced to; a request that fails gives an Offline answer.
  static void GetOnlineTime(TimeCallback callback, bool ForceUpdate = false);
  /// The present, plus `otherOffset`, by the device's clock and the offsets. It asks no server.
  static TimeState CreateFakeGMTTime(TimeSpan otherOffset = {});
  /// How far each online reading is ahead of the device's clock; zero until a server has answered.
  static TimeSpan GMTOffset() { return gmtOffset_; }
  static TimeSpan LocalOffset() { return localOffset_; }

  /// The start of the period, but for what is finer than a millisecond, which stays.
  static DateTime ClampDateTimeTo(DateTime convert, TimeSystemUpdatePeriodEnum period);
  static void SetFallbackRegionData();

  /// Makes an automatic check without waiting for its turn.
  void DoUpdateNow(bool online);
  /// Runs the action after that many seconds of game time, whatever scene is shown by then.
  void WaitFor(float time, std::function<void()> action = {});

 private:
  void OnUpdate() override;
  void OnPauseChanged(bool paused) override;

  void Updater();
  void AutoChecker();
  void autoCheckAutoUpdateListener(const TimeState& date, TimeType type, bool online);
  void LoadingScreenAutoChecker();

  void getRegionAndTimeOnline(TimeCallback callback);
  engine::Task getNistTime(std::string url, bool asksRegion, TimeCallback callback);
  static void ReadResponse(const platform::HttpResponse& response, bool asksRegion,
                           const TimeCallback& callback);
  static void FailRequest(const std::string& error, const TimeCallback& callback);
  static void SettleRegion(const IpApiResponse* reply);

  /// No request has ended yet, so the region is still to be found.
  static inline bool isFirstTime_ = true;
  static inline bool firstOnlineCheckOK_ = false;
  static inline TimeSpan gmtOffset_{};
  static inline TimeSpan localOffset_{};

  std::shared_ptr<TimeSystemSettings> settings_ = std::make_shared<TimeSystemSettings>();
  bool makesAutoChecks_ = false;
  bool autoCheckInProgress_ = false;
  /// The automatic checks since one was meant to ask a server.
  int onlineCheckCounter_ = 0;
  /// The seconds since the last check.
  float autoCounter_ = 0;
};

}  // namespace game
