#pragma once

#include <cstdint>
#include <string>

#include "core/Time/DateTime.h"
#include "engine/records/Field.h"

namespace game {

/// What a notification carries back to the game when the player opens it.
struct NotificationPayload {};

/// The data of every notification that the game schedules.
struct NotificationPayload_primary : NotificationPayload {
  /// The notification key, such as "Notification_1".
  std::string notificationsType;
  std::string desc;
  /// When it was made, in the saves' binary form.
  std::int64_t _datetime = 0;

  NotificationPayload_primary() = default;
  NotificationPayload_primary(std::string type, std::string description)
      : notificationsType(std::move(type)),
        desc(std::move(description)),
        _datetime(game::DateTime::Now().ToBinary()) {}

  /// The smallest date for 0.
  game::DateTime DateTime() const { return game::DateTime::FromBinary(_datetime); }

  void ListFields(engine::FieldList& list) {
    list("notificationsType", notificationsType);
    list("desc", desc);
    list("_datetime", _datetime);
  }
};

}  // namespace game
