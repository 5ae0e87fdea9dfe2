#pragma once

#include <functional>
#include <optional>

#include "core/GEvent.h"
#include "core/Time/DateTime.h"
#include "core/Time/TimeState.h"

namespace game {

/// A check found the calendar's bonus waiting.
struct GEvent_Calendar_CalendarBonusIsReady : GEvent<GEvent_Calendar_CalendarBonusIsReady> {
  GEvent_Calendar_CalendarBonusIsReady() { Description = "Activamos el Bonus del Calendar"; }
};

/// The bonus of the daily challenges: the first challenge won on a calendar day triples its rank
/// points. The day is the online date when the last claim had one, else the device's.
///
/// A time answer may come before the call that asks for it returns, or frames later; a claim that
/// waits for its answer already counts as taken.
class DailyChallengeBonusManager {
 public:
  static constexpr auto BONUS_KEY = "DailyBonus";

  /// The last answer; empty at first and after a claim.
  static inline std::optional<bool> _instant_Calendar_Rdy;
  /// Loading screens skip their check within a minute of this. Nothing sets it, so each checks.
  static inline std::optional<DateTime> LastCheck;

  static bool Use_Local() { return false; }
  /// Would stamp claims from the device's clock alone.
  static bool Force_OfflineTime() { return false; }

  /// The last answer. Without one, this starts a check and answers false.
  static bool IsBonusReady();
  /// Decides, tells `callback`, and keeps the answer.
  static void PerformFullBonusCheck(std::function<void(bool)> callback = {});
  /// Stamps today's bonus as taken. The game flow saves the profile.
  static void SetBonusAsPlayed();
  /// The date of `tthen` is before that of `tnow`, both by GMT or both by the device's clock.
  static bool isCalendarBonusReady(const TimeState& tnow, const TimeState& tthen, bool AvoidOnline);
  static void FireCalendarBonusReady(bool active);

  /// Has every loading screen wait for a check.
  static void SetUpAutoCheck();
  static void AutoCheck_LoadingScreen();
  static void AutoCheck(std::function<void()> callback);

  static TimeSpan SecondsToTimeSpan(double seconds);

 private:
  /// Checks under way, and claims waiting for their time.
  static inline int checksPending_ = 0;
  static inline int claimsPending_ = 0;
};

}  // namespace game
