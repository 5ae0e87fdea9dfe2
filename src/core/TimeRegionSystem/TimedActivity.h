#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/Time/TimeState.h"
#include "core/TimeRegionSystem/TimeType.h"
#include "engine/base/Signal.h"

namespace game {

/// Something that the player may do once a day, from a set time on. Its owner stores the time of
/// the last use. It goes by GMT readings, and asks no server.
class TimedActivity : public engine::Tracked {
 public:
  /// "09:00" or "09:00:30", or a function that gives such a text. Any other text means midnight.
  using ResetTime = std::variant<std::string, std::function<std::string()>>;
  using Getter = std::function<TimeState()>;
  using Setter = std::function<void(const TimeState&)>;
  using FirstCheckCallback = std::function<void(bool missed)>;

  struct Availability {
    bool available = false;
    /// More than one period has passed since the last use.
    bool missed = false;

    bool operator==(const Availability&) const = default;
  };

  /// Checks at once, and if the activity is available tells `resetedOnFirstCheck` in place of the
  /// listeners. With `autoUpdate` it checks again whenever the time system has.
  TimedActivity(ResetTime resetTime, Getter lastGiven_getter, Setter lastGiven_setter,
                bool InitLastToNow, bool autoUpdate = true,
                const FirstCheckCallback& resetedOnFirstCheck = {});
  TimedActivity(const TimedActivity&) = delete;
  virtual ~TimedActivity() = default;

  /// As of the last check.
  bool IsActivityAvalaible = false;
  /// When a check finds that it has become available; gives whether it was missed.
  engine::Signal<bool> OnActivityIsAvalaible;

  static DateTime now() { return nowState().GMTTime; }

  std::string resetTime_string() const;
  /// The reset time, on the date that the device's clock shows.
  DateTime todaysReset() const;
  /// Nothing without a getter; then whatever needs the last use throws.
  std::optional<TimeState> LastGivenActivityTime() const;
  void SetLastGivenActivityTime(const TimeState& time);

  virtual Availability CheckActivityAvalability(bool avoidEvent = false);
  /// Marks the activity as used now.
  void UpdateLastGivenTime();
  /// Whether a whole calendar day has gone by without a use.
  bool isConsecutiveFailedNow() const { return DaysSinceLastUse() > 1; }
  /// Negative once today's reset has passed without a use.
  TimeSpan TimeUntilNextActivity() const;
  void AutoUpdate(const TimeState&, TimeType, bool) { CheckActivityAvalability(); }
  void DebugCheat(bool /*failConsecutive*/, bool /*Check*/ = true) {}

 protected:
  /// For a class with a check of its own, whose constructor ends by calling Begin.
  TimedActivity(ResetTime resetTime, Getter lastGiven_getter, Setter lastGiven_setter);
  void Begin(bool InitLastToNow, bool autoUpdate, const FirstCheckCallback& resetedOnFirstCheck);

  static TimeState nowState();
  DateTime LastUse() const { return LastGivenActivityTime().value().GMTTime; }
  /// Keeps the result of a check, tells the listeners if it is news, and hands it back.
  Availability Conclude(Availability result, bool avoidEvent);

 private:
  int DaysSinceLastUse() const;

  ResetTime resetTime_;
  Getter lastGivenGetter_;
  Setter lastGivenSetter_;
};

/// An activity that renews a number of hours after its last use.
class TimedActivity_Hours final : public TimedActivity {
 public:
  TimedActivity_Hours(int hoursToReset, std::string resetTime, Getter lastGiven_getter,
                      Setter lastGiven_setter, bool InitLastToNow, bool autoUpdate = true,
                      const FirstCheckCallback& resetedOnFirstCheck = {});

  Availability CheckActivityAvalability(bool avoidEvent = false) override;

 private:
  int hoursToReset_;
};

}  // namespace game
