#pragma once

#include <optional>
#include <string>

#include "core/Modules/ZelkorInitializer.h"
#include "daily/Notifications/NotificationController_Template.h"
#include "daily/Notifications/NotificationPayload.h"

namespace game {

/// The game's notifications: the remote schedule of reminders, and a hint for the player who comes
/// back through the first of them.
class NotificationController final : public NotificationController_Template {
 public:
  static constexpr auto SplashSceneName = "Splash";
  static constexpr auto kHintNotification = "Notification_1";

  /// While false, a click is only told.
  bool SpecialActionWhenClicked = false;
  /// The notification that opened the game, until its action has run.
  static inline std::optional<NotificationPayload_primary> PreloadNotificationPayload;

  static bool OpenedThroughNotification() { return PreloadNotificationPayload.has_value(); }
  /// Only false counts: it forgets the payload.
  static void OpenedThroughNotification(bool opened) {
    if (!opened) PreloadNotificationPayload.reset();
  }

  void ScheduleNotifications() override;
  void UnScheduleNotifications() override {}
  void Initialize_Notifications(const std::string& payload) override;
  bool UseNotifications_Settings() const override;
  void NotificationClicked(const std::string& payload, int notID) override;

  /// What a notification of this kind gives the player who opens it.
  static void DoSpecialAction(const std::optional<NotificationPayload_primary>& payload);

 private:
  engine::Task ActAfterSplash();
};

class NotificationInitializer final : public ZelkorModule<NotificationInitializer> {
 public:
  static constexpr auto Name = "Notifications";
  static inline const std::vector<ZelkorScriptingSymbol> ScriptingSymbols{{"Z_NOT", true},
                                                                          {"TEST_NOT", false}};
  static constexpr std::array Dependencies{"Localization", "GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
