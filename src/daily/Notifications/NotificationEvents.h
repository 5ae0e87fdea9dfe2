/*
 * Defines the events by which notifications are announced: a click, which carries its payload both
 * as raw text and as a parsed record, and two signals without data that ask for scheduling or
 * unscheduling.
 */
#pragma once

#include <string>

#include "core/GEvent.h"
#include "daily/Notifications/NotificationPayload.h"

namespace game {

// Declared only, as the event holds just a pointer.
class NotificationController_Template;

/// The player opened the game through a notification.
struct GEVent_Not_NotificationClicked : GEvent<GEVent_Not_NotificationClicked> {
  GEVent_Not_NotificationClicked() { Description = "Notification clicked"; }

  /// The notification's data, as text.
  std::string payload;
  NotificationPayload_primary data;
  // Not owned; the controller that fires the event sets it.
  NotificationController_Template* controllerInstance = nullptr;
};

struct GEvent_Not_ScheduleNotifications : GEvent<GEvent_Not_ScheduleNotifications> {
  GEvent_Not_ScheduleNotifications() { Description = "GF: Schedule Notifications now!"; }
};

struct GEvent_Not_UnscheduleNotifications : GEvent<GEvent_Not_UnscheduleNotifications> {
  GEvent_Not_UnscheduleNotifications() { Description = "GF: UnSchedule Notifications now!"; }
};

}  // namespace game
