#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/Time/DateTime.h"
#include "core/Time/TimeState.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "daily/DailyGift/DailyGiftRecords.h"
#include "engine/base/Signal.h"

namespace game {

/// Hands out one gift a day along a run of days. Whether the next is due comes from the settings'
/// rule, compared on online time while the profile's stamp holds it and on the device's clock
/// otherwise; a stamp of the device's clock is moved onto online time once there is some. Time
/// answers may come inside a call or frames later: every step copes with both.
///
/// A stamp keeps its three readings each in its own place, however it is made.
class DailyGiftManager_Template : public SingletonNonPersistant<DailyGiftManager_Template> {
 public:
  static constexpr auto prefsPathFromResources = "DailyGiftSettings";
  static constexpr bool Use_Local = false;
  static constexpr bool Force_OfflineTime = false;
  /// A stamp that was never set counts as this long ago.
  static constexpr auto NeverStampedAgo = std::chrono::hours(55);

  /// True while a stamp waits for its time answer; nothing is given meanwhile.
  static inline bool DailyBlocked = false;

  /// Where every time answer comes from; tests put a clock of their own here.
  static inline std::function<void(TimeSystem::TimeCallback)> AskTime =
      [](TimeSystem::TimeCallback callback) { TimeSystem::GetOnlineTime(std::move(callback)); };

  /// The instance exists and has its settings.
  static bool isInitialized();

  std::shared_ptr<DailyGiftSettings> settings;
  /// Raised with each gift given.
  engine::Signal<const DailyGift&> OnGift;
  /// Never recorded: every automatic check asks again.
  std::optional<DateTime> LastCheck;

  virtual void Initialize(std::shared_ptr<DailyGiftSettings> mySettings);

  DailyGiftType Type() const;
  double GiftPeriod() const;
  /// The profile's, or 0 without one.
  int NextGiftIndex() const;
  /// The day at NextGiftIndex, or the first when the index lies outside the run; none when the
  /// run is empty.
  const DailyGift* NextGift();
  const std::vector<DailyGift>& DailyGiftScheduleList();

  /// The answer of the last readiness check. Before any, it starts one and answers false.
  bool Instant_Gift_Rdy();
  /// Calls back once with whether the next gift is due.
  void IsGiftReady(std::function<void(bool)> callback);
  /// Gives the next gift through the chest, or nothing while a stamp is under way.
  virtual const DailyGift* GivePlayerDailyGift(bool AnimateParticles);
  /// The same, but without the chest: the rewards are granted at once.
  const DailyGift* GivePlayerDailyGift_fromMarket(std::optional<engine::Vec2> start = {});
  /// The index that giving takes: the next one, or the first when it lies outside the run.
  int IndexToGive();
  /// Until the next gift is due; negative once a period's gift is overdue.
  TimeSpan TimeToNextGift() const;
  /// Stamps the profile with the present.
  void UpdateLastGivenTime();

  virtual void DoSchedule();
  /// Has every loading screen wait for a readiness check.
  virtual void SetUpAutoCheck();
  void AutoCheck(std::function<void()> callback);

  virtual std::string DailyGifts_Serialized() const = 0;
  virtual int ResetOnFail() const = 0;
  virtual int ResetOnFinished() const = 0;
  virtual int StartsReclaimable() const = 0;

 protected:
  /// The readiness rule between two moments, by their device readings or their GMT ones. It may
  /// send the run back to its first day.
  bool IsDue(const TimeState& now, const TimeState& then, bool byDevice);
  void TryTransformTimeToOnline();
  /// Tells whoever listens that the day at `index` was given, and moves the run on.
  void Announce(const DailyGift& gift, int index);
  /// Moves the index past the day that was given.
  void Advance(int given);

  std::optional<bool> _instant_Gift_Rdy;

 private:
  void CacheAnswer(bool due);

  std::optional<std::vector<DailyGift>> schedule_;
};

/// The game's manager: its run and rules come from the remote key "DAILYGIFT_DATA_2", and it
/// rebuilds the run once the first remote update has come in.
class DailyGiftManager final : public DailyGiftManager_Template {
 public:
  void Initialize(std::shared_ptr<DailyGiftSettings> mySettings) override;

  std::string DailyGifts_Serialized() const override;
  int ResetOnFail() const override;
  int ResetOnFinished() const override;
  int StartsReclaimable() const override;

 protected:
  void OnDisabled() override;

 private:
  void OnRemoteUpdated(bool first);
  engine::Task RebuildLater();
};

}  // namespace game
