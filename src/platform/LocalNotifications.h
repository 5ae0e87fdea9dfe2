#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "platform/Service.h"

namespace platform {

/// The phone's scheduler of notifications that arrive while the game is away: it keeps them, shows
/// each when it falls due, and tells the game which one the player opened it through. Main thread
/// only.
class LocalNotifications : public Service<LocalNotifications> {
 public:
  /// How the notifications of a channel are shown.
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    /// 0 none, 2 no sound, 3 default, 4 pop-up.
    int style = 3;
    bool showsBadge = true;
    bool showsLights = true;
    bool vibrates = true;
    bool highPriority = false;
    /// -1 secret, 0 private, 1 public.
    int privacy = 0;
  };

  struct Notification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string subtitle;
    std::optional<int> badgeNumber;
    /// On the device's clock; none is at once.
    std::optional<engine::WallTime> deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    /// Handed back, as it is, when the player opens the game through it.
    std::string data;
  };

  /// The notification that the player opened the game through.
  struct Opened {
    std::string data;
    std::optional<int> id;
    /// When it fell due.
    engine::Instant fireTime;
  };

  static std::unique_ptr<LocalNotifications> MakeNative();

  /// The first channel is the one of every notification scheduled.
  virtual void RegisterChannel(Channel channel) = 0;
  /// Keeps the id that was set; one of the same id takes the place of the other.
  virtual void Schedule(Notification notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// Takes away one that has been shown.
  virtual void Dismiss(int id) = 0;
  virtual void DismissAll() = 0;
  /// The game has come to the foreground, or has left it.
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  /// Shows what has fallen due. The game's frame calls this.
  virtual void Poll() {}
  /// The game needs the scheduler no more.
  virtual void Release() {}

  /// The notification that opened the game, once: asked again while the game's opening one is the
  /// same, this answers none.
  std::optional<Opened> LastClicked();

  /// The id of the notification that the next start of the scheduler counts as the one the player
  /// opened the game through. The desktop reads it from the command line.
  static void LaunchThrough(int id) { launchedThrough_ = id; }

 protected:
  /// The notification that the game was opened through, every time it is asked.
  virtual std::optional<Opened> Opening() = 0;
  static std::optional<int> LaunchedThrough() { return launchedThrough_; }

 private:
  static inline std::optional<int> launchedThrough_;
  /// What LastClicked handed out last, in process memory only.
  std::optional<Opened> handedOut_;
};

}  // namespace platform
