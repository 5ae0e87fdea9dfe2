#pragma once

#include <string>

#include "engine/scenes/Settings.h"

namespace game {

enum class TimeSystemUpdatePeriodEnum { EveryFrame, EverySecond, EveryMinute, EveryHour };

inline engine::EnumNames<TimeSystemUpdatePeriodEnum> NamesOf(TimeSystemUpdatePeriodEnum) {
  using enum TimeSystemUpdatePeriodEnum;
  return {{"EveryFrame", EveryFrame},
          {"EverySecond", EverySecond},
          {"EveryMinute", EveryMinute},
          {"EveryHour", EveryHour}};
}

/// Its seconds are game time, and stand still with it.
struct TimeSystemSettings final : engine::Settings {
  TimeSystemUpdatePeriodEnum TimerUpdate = TimeSystemUpdatePeriodEnum::EverySecond;
  float OnlineTime_TimeOut = 5;
  /// At 0 or less there are no automatic checks, in a game or outside.
  int SecondsBetweenAutoCheck = 30;
  int SecondsBetweenAutoCheck_inGame = 5;
  /// One automatic check in this many asks a server even if one has answered; at 0 or less, none.
  int AutoChecksBetweenOnlineTime = 5;
  int AutoChecksBetweenOnlineTime_inGame = 20;
  /// A site that is asked just for the Date header of its response; it may be empty.
  std::string OnlineTime_URL;

  void ListFields(engine::FieldList& list) override {
    list("TimerUpdate", TimerUpdate);
    list("OnlineTime_TimeOut", OnlineTime_TimeOut);
    list("SecondsBetweenAutoCheck", SecondsBetweenAutoCheck);
    list("SecondsBetweenAutoCheck_inGame", SecondsBetweenAutoCheck_inGame);
    list("AutoChecksBetweenOnlineTime", AutoChecksBetweenOnlineTime);
    list("AutoChecksBetweenOnlineTime_inGame", AutoChecksBetweenOnlineTime_inGame);
    list("OnlineTime_URL", OnlineTime_URL);
  }
};

}  // namespace game
