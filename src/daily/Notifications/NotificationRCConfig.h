#pragma once

#include <optional>
#include <string>
#include <vector>

#include "daily/Notifications/NotificationSettings.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// A reminder that is due some hours after the player has left.
struct NotificationRC_Schedule {
  int TimeToWait = 0;
  /// The id of a set to draw from, or else a notification's key.
  std::string NotificationReference;

  /// Such as "24 hours | i".
  std::string ToString() const;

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

  NotificationRC_Set() = default;
  NotificationRC_Set(std::string setId, std::string keys)
      : id(std::move(setId)), nots(std::move(keys)) {}

  std::vector<std::string> Attached_Notification_IDs() const;
  /// The keys in a new random order.
  std::vector<std::string> GenerateNotsCopy() const;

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

  /// The notifications to schedule now, by template id and then in the schedule's order. Each
  /// entry that names a set takes the next key of that set, in an order drawn anew for each call,
  /// so a set's keys do not repeat until all have come.
  std::vector<NotificationParameters> ResolveNotifications(
      const NotificacionIDDictionary& notDic) const;
  /// The keys of the first set of this id in a new random order; none when there is no such set.
  std::vector<std::string> GetRandomizedListFromGroupID(const std::string& id) const;
  /// The sets "i" and "r", of three notifications each.
  void SetDefaultSets();

  void ListFields(engine::FieldList& list) {
    list("schedule", Schedule);
    list("sets", NotificationSets);
  }
};

}  // namespace game
