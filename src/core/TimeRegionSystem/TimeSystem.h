#pragma once

#include "core/Singleton.h"
#include "core/Time/TimeState.h"

namespace game {

/// Tells the time as a web server sees it.
class TimeSystem final : public SingletonNonPersistant<TimeSystem> {
 public:
  /// The present, plus `otherOffset`, by the device's clock and the offsets. It asks no server.
  static TimeState CreateFakeGMTTime(TimeSpan otherOffset = {}) {
    const DateTime now = DateTime::Now() + otherOffset;
    return {now + GMTOffset(), now + LocalOffset(), now};
  }

  /// How far each online reading is ahead of the device's clock; zero until a server has answered.
  static TimeSpan GMTOffset() { return gmtOffset_; }
  static TimeSpan LocalOffset() { return localOffset_; }

 private:
  static inline TimeSpan gmtOffset_{};
  static inline TimeSpan localOffset_{};
};

}  // namespace game
