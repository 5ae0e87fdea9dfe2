#pragma once

#include "core/Time/DateTime.h"

namespace game {

/// One moment, read three ways: from the network as GMT and in the device's zone, and from the
/// device's own clock.
struct TimeState {
  DateTime LocalTime;
  DateTime OfflineTime;
  DateTime GMTTime;

  TimeState() = default;
  TimeState(DateTime gmttime, DateTime localtime, DateTime offlinetime = DateTime::Now())
      : LocalTime(localtime), OfflineTime(offlinetime), GMTTime(gmttime) {}

  /// A copy whose two online readings have changed places.
  TimeState Exchanged() const { return {LocalTime, GMTTime, OfflineTime}; }

  DateTime GetTime(bool Local = false, bool AvoidOnline = false) const {
    if (AvoidOnline) return OfflineTime;
    return Local ? LocalTime : GMTTime;
  }

  /// Beware: shifting also exchanges the online readings. To move a time and leave them in their
  /// places, construct one from all three. A span is subtracted on whichever side it stands.
  friend TimeState operator+(const TimeState& time, TimeSpan span) {
    return {time.LocalTime + span, time.GMTTime + span, time.OfflineTime + span};
  }
  friend TimeState operator+(TimeSpan span, const TimeState& time) { return time + span; }
  friend TimeState operator-(const TimeState& time, TimeSpan span) { return time + -span; }
  friend TimeState operator-(TimeSpan span, const TimeState& time) { return time - span; }

  void ListFields(engine::FieldList& list) {
    list("_sessionFinished_binary", OfflineTime);
    list("_LocalLong", LocalTime);
    list("_GMTLong", GMTTime);
  }
};

}  // namespace game
