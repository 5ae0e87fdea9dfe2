#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Time/DateTime.h"
#include "core/Trace.h"
#include "daily/Notifications/NotificationSettings.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "engine/records/Record.h"
#include "platform/LocalNotifications.h"

namespace game {

class Profile;

/// Schedules the game's notifications with the phone while the game is out of the foreground, and
/// cancels them all whenever it comes back. It lives on the module's object for the whole run.
class NotificationController_Template : public engine::Component {
 public:
  static inline std::shared_ptr<NotificationSettings> mySettings;
  /// The channel is registered and the platform is there. Once a run.
  static inline bool Initialized = false;
  static constexpr auto prefsPathFromResources = "NotificatonSettings";

  platform::LocalNotifications* Platform = nullptr;
  /// How often each key has been used in this scheduling pass.
  std::optional<std::map<std::string, int>> AutoIDDic;
  /// A notification that the game was opened through has been found.
  engine::Signal<> LocalNotificationDelivered;
  bool inForeground = true;
  /// When the controller started, on the device's clock.
  DateTime ConnectedTime;
  std::string lastHash;

  /// The device runs Android above API level 18.
  static bool CheckApiLevel();

  /// Takes the settings and registers the game's one channel; without settings it stays idle.
  void Initialize(std::shared_ptr<NotificationSettings> settings);
  /// Registers the channels, the first as the default, and handles the notification that opened
  /// the game. Throws on a second call.
  void Initialize(const std::vector<platform::LocalNotifications::Channel>& channels);

  virtual void UnScheduleNotifications() = 0;
  virtual void ScheduleNotifications() { AutoIDDic.emplace(); }
  virtual void Initialize_Notifications(const std::string& payload) = 0;
  /// The player's own switch.
  virtual bool UseNotifications_Settings() const = 0;
  virtual void NotificationClicked(const std::string& payload, int notID) = 0;

  platform::LocalNotifications::Notification TransformNot(const NotificationParameters& par,
                                                          std::string Data);
  /// Schedules it and keeps its id in the profile; none when the player has turned them off.
  std::optional<platform::LocalNotifications::Notification> ScheduleNotification(
      std::optional<platform::LocalNotifications::Notification> notification);
  void ScheduleNotification(const NotificationParameters& par, std::string Data);
  void ScheduleNotification(const NotificationParameters& par, engine::WallTime DeliveryTime,
                            std::string Data);
  void CancelNotification(int id);
  void CancelAllNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();
  void OnNotificationReceived() { Trace::Log("OnNotification Recieved"); }

  /// The id that the phone knows a template's notification by: its id and then its use in this
  /// pass, as digits; 0 when that is no 32-bit number.
  int getTotalAutoID(int id, const std::string& key);
  /// 0 for a key's first use in the pass, then 1, 2...
  int getAutoID(const std::string& key);

  template <class T>
  static std::string HashClassToJson(const T& record) {
    if constexpr (engine::Record<T>) {
      return engine::ToJson(record);
    } else {
      return "";
    }
  }
  /// None for an empty text or one that is not such a record, which is logged.
  template <class T>
  static std::optional<T> JsonHashToClass(const std::string& json) {
    if (json.empty()) return std::nullopt;
    try {
      return engine::FromJson<T>(json);
    } catch (const std::exception&) {
      Trace::LogError("NotificationHash: Transform from Json was ERROR");
      return std::nullopt;
    }
  }
  /// Letters and digits, never the same as the last.
  std::string RandomHash(int length);

  /// The ids scheduled and not cancelled yet, in the profile.
  std::vector<int>& ScheduledNotificationIDs();

  void FireOnScheduleNotifications();
  void FireOnUnScheduleNotification();

 protected:
  /// The profile of the moment; the flow may have put a new one in place of the last.
  Profile& P() const;
  void OnFocusChanged(bool focused) override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void OnForegrounding(bool checkNot);
  /// Hands what opened the game to the game, and takes it off the tray.
  void Deliver(const platform::LocalNotifications::Opened& opened);
  void RequireInitialized() const;
  engine::Task ClearAfterStart();
};

}  // namespace game
