#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A reminder that is due some hours after the player has left.
struct NotificationRC_Schedule {
  int TimeToWait = 0;
  /// The id of a set to draw from, or else a notification's key.
  std::string NotificationReference;

  void ListFields(engine::FieldList& list) {
    list("hours", TimeToWait);
    list("not", NotificationReference);
  }
};

/// Notifications of which any one will do.
struct NotificationRC_Set {
  std::string id = "i";
  /// Their keys, with commas between.
  std::string nots = "Notification_1,Notification_2,Notification_3";

  void ListFields(engine::FieldList& list) {
    list("id", id);
    list("nots", nots);
  }
};

/// Which reminders are scheduled. Either list may be empty, but an absent one is an error.
struct NotificationRCConfig final : KeyedModel<NotificationRCConfig> {
  static constexpr auto RC_KEY = "NOTIFICATION_DATA";

  std::optional<std::vector<NotificationRC_Schedule>> Schedule;
  std::optional<std::vector<NotificationRC_Set>> NotificationSets;

  void ListFields(engine::FieldList& list) {
    list("schedule", Schedule);
    list("sets", NotificationSets);
  }
};

}  // namespace game
