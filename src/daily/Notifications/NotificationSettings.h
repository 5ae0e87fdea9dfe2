#pragma once

#include <string>

#include "core/SerializableDictionary.h"
#include "engine/scenes/Settings.h"
#include "ui/Localization/LocalizableString.h"

namespace game {

/// A text of a notification as the settings hold it: {"value": "<KEY>", "translatable": true}.
struct NotificationText : LocalizableString {
  using LocalizableString::LocalizableString;

  void ListFields(engine::FieldList& list) {
    list("value", value);
    list("translatable", translatable);
  }
};

/// A notification template, or one notification resolved from it for the schedule.
struct NotificationParameters {
  /// Orders the notifications, and leads the digits of the id that the phone knows them by.
  int id = -1;
  /// The notification key that it was resolved from; not stored.
  std::string key = "Notification";
  NotificationText title;
  NotificationText body;
  NotificationText subtitle;
  int BadgeNumber = -1;
  /// The schedule's hours take its place when it is resolved.
  int HoursToWait = 2;
  std::string smallIcon;
  std::string largeIcon;
  /// The schedule entry that it was resolved from, as text; not stored.
  std::string original_not_schedule;

  NotificationParameters() = default;
  /// Resolves `original` for one entry of the schedule.
  NotificationParameters(const NotificationParameters& original, std::string notificationKey,
                         int TimeToWait, std::string originalSchedule)
      : id(original.id),
        key(std::move(notificationKey)),
        title(original.title),
        body(original.body),
        subtitle(original.subtitle),
        BadgeNumber(original.BadgeNumber),
        HoursToWait(TimeToWait),
        smallIcon(original.smallIcon),
        largeIcon(original.largeIcon),
        original_not_schedule(std::move(originalSchedule)) {}

  void ListFields(engine::FieldList& list) {
    list("id", id);
    list("title", title);
    list("body", body);
    list("subtitle", subtitle);
    list("BadgeNumber", BadgeNumber);
    list("HoursToWait", HoursToWait);
    list("smallIcon", smallIcon);
    list("largeIcon", largeIcon);
  }
};

/// Notification key, such as "Notification_1", to its template.
using NotificacionIDDictionary = SerializableDictionary<std::string, NotificationParameters>;

/// The notification module's settings.
class NotificationSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "NotificatonSettings";
  static constexpr auto AssetLocation = "assets/settings/NotificatonSettings.json";

  /// Notifications already in the tray go too when the game comes to the foreground, and at start.
  bool DismissDisplayedNotsOnFocus = true;
  /// The channel's style: 0 none, 2 no sound, 3 default, 4 pop-up.
  int AndroidNotificationStyle = 3;
  NotificacionIDDictionary NotificationDic;

  void ListFields(engine::FieldList& list) override {
    list("DismissDisplayedNotsOnFocus", DismissDisplayedNotsOnFocus);
    list("AndroidNotificationStyle", AndroidNotificationStyle);
    list("NotificationDic", NotificationDic);
  }
};

}  // namespace game
