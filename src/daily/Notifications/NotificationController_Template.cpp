/*
 * Runs the cycle of local notifications around the app's focus. Losing focus schedules a fresh set
 * through the derived class; gaining it delivers a click, cancels what is pending and empties the
 * id list in the profile. Initialize must come first, as it sets Platform and the shared
 * Initialized flag that the other calls test. Each scheduled id is saved in the profile, so a
 * later run can cancel what an earlier one left. A click passes through Deliver to the derived
 * class, with the text that was attached at scheduling.
 */
#include "daily/Notifications/NotificationController_Template.h"

#include <stdexcept>

#include "GameFlow/GameFlow_Template.h"
#include "core/Extensions/Texts.h"
#include "core/Profile/Profile.h"
#include "daily/Notifications/NotificationEvents.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using Channel = platform::LocalNotifications::Channel;
using Notification = platform::LocalNotifications::Notification;

constexpr auto kNotInitialized = "Must call Initialize() first.";
constexpr int kFirstSdkLevel = 19;

}  // namespace

// Searches the system text for a word that starts with "API-" and reads the digits behind it:
// "API-29" gives 29, which passes, and "API-18" fails. Text without "Android" or without such a
// word gives false, as does an exception, so the module is then left out.
bool NotificationController_Template::CheckApiLevel() {
  try {
    const std::string& system = platform::Device::Current().system;
    if (system.find("Android") == std::string::npos) return false;
    for (const std::string& word : Extensions::Split(system, ' ')) {
      // When digits run to the word's end, the search gives npos; the count is then huge and
      // substr stops at the end by itself.
      if (!word.starts_with("API-")) continue;
      // The whole number, so that a level of three digits is not read as its first two.
      const std::string digits = word.substr(4, word.find_first_not_of("0123456789", 4) - 4);
      const auto level = engine::ParseNumber<int>(digits);
      if (!level) return false;
      Trace::Log("TRY: SDKLEVEL: " + std::to_string(*level) + " >> FROM = " + system);
      return *level >= kFirstSdkLevel;
    }
  } catch (const std::exception&) {
  }
  return false;
}

void NotificationController_Template::Initialize(std::shared_ptr<NotificationSettings> settings) {
  mySettings = std::move(settings);
  // Returning here leaves Platform null, which makes the focus and update handlers do nothing.
  if (!mySettings) {
    Trace::LogError("Notification Controller has NO SETTINGS");
    return;
  }
  ConnectedTime = DateTime::Now();
  Initialize(std::vector<Channel>{{.id = "defaultChannel",
                                   .name = Localization::TranslateNoError("<GAME_NAME>"),
                                   .description = "Word Game",
                                   .style = mySettings->AndroidNotificationStyle,
                                   .showsBadge = true,
                                   .showsLights = true,
                                   .vibrates = true,
                                   .highPriority = false,
                                   .privacy = 0}});
}

void NotificationController_Template::Initialize(const std::vector<Channel>& channels) {
  // The flag is static, so a second controller in the same run throws here as well.
  if (Initialized) throw std::logic_error("NotificationsManager already initialized.");
  Initialized = true;
  Platform = &platform::LocalNotifications::Current();
  for (const Channel& channel : channels) Platform->RegisterChannel(channel);

  std::string payload;
  // Delivered before Initialize_Notifications, which gets the same text, or an empty one when no
  // notification opened the game. The derived class relies on this order to tell a launch click
  // from a later one.
  if (const auto opened = Platform->LastClicked()) {
    payload = opened->data;
    Deliver(*opened);
  }
  Initialize_Notifications(payload);

  // These ids come from the profile and must be read before OnForegrounding clears the list.
  for (const int id : ScheduledNotificationIDs()) {
    Platform->Cancel(id);
    if (mySettings && mySettings->DismissDisplayedNotsOnFocus) Platform->Dismiss(id);
  }
  // False, because the launch click has been delivered above and would otherwise be handled twice.
  OnForegrounding(false);
  Start(ClearAfterStart());
}

engine::Task NotificationController_Template::ClearAfterStart() {
  co_await engine::RealSeconds(4);
  // A focus loss meanwhile has scheduled the set that the player is to get.
  if (!inForeground) co_return;
  CancelAllNotifications();
  if (mySettings && mySettings->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

void NotificationController_Template::OnFocusChanged(bool focused) {
  // Focus can change before Initialize. Both are tested because Initialized is shared by all
  // controllers, while Platform belongs to this one.
  if (!Platform || !Initialized) return;
  inForeground = focused;
  if (focused) {
    OnForegrounding(true);
  } else {
    // Scheduling waits for the loss of focus, so the hours count from the moment the player
    // leaves.
    ScheduleNotifications();
    Platform->OnBackground();
  }
}

void NotificationController_Template::OnUpdate() {
  if (Platform) Platform->Poll();
}

void NotificationController_Template::OnForegrounding(bool checkNot) {
  // A click is delivered before anything is cancelled or dismissed. The id list is cleared
  // together with CancelAll, so that the profile names no notification that is already cancelled.
  Platform->OnForeground();
  if (checkNot) {
    if (const auto opened = Platform->LastClicked()) Deliver(*opened);
  }
  UnScheduleNotifications();
  Platform->CancelAll();
  ScheduledNotificationIDs().clear();
  if (mySettings && mySettings->DismissDisplayedNotsOnFocus) Platform->DismissAll();
}

void NotificationController_Template::Deliver(const platform::LocalNotifications::Opened& opened) {
  LocalNotificationDelivered.Emit();
  // An opened notification may lack an id: the game then gets -1, and there is nothing to dismiss.
  NotificationClicked(opened.data, opened.id.value_or(-1));
  if (opened.id) Platform->Dismiss(*opened.id);
}

Notification NotificationController_Template::TransformNot(const NotificationParameters& par,
                                                           std::string Data) {
  Notification notification;
  // Counts one more use of the key, so transforming the same parameters twice gives two different
  // ids.
  notification.id = getTotalAutoID(par.id, par.key);
  notification.badgeNumber = par.BadgeNumber;
  notification.body = par.body.GetString();
  notification.data = std::move(Data);
  // Counted from this call: with HoursToWait 24, delivery is due 24 hours from now.
  notification.deliveryTime =
      engine::Clock::ToWallTime(engine::Clock::Now()) + std::chrono::hours(par.HoursToWait);
  notification.largeIcon = par.largeIcon;
  notification.smallIcon = par.smallIcon;
  notification.subtitle = par.subtitle.GetString();
  notification.title = par.title.GetString();
  return notification;
}

std::optional<Notification> NotificationController_Template::ScheduleNotification(
    std::optional<Notification> notification) {
  // The player's switch is read before the initialization check, so with notifications off the
  // call returns none instead of throwing.
  if (!UseNotifications_Settings()) {
    Trace::Log("Not Sending Notifications: User Disabled it");
    return std::nullopt;
  }
  RequireInitialized();
  if (!notification || !Platform) return std::nullopt;
  Platform->Schedule(*notification);
  // Saved after each one, since the app is usually on its way to the background here and may not
  // get another chance. A notification without an id is scheduled but not recorded.
  if (notification->id) {
    ScheduledNotificationIDs().push_back(*notification->id);
    P().Save();
  }
  return notification;
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& par,
                                                           std::string Data) {
  ScheduleNotification(TransformNot(par, std::move(Data)));
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& par,
                                                           engine::WallTime DeliveryTime,
                                                           std::string Data) {
  Notification notification = TransformNot(par, std::move(Data));
  // Replaces the time that TransformNot worked out from HoursToWait.
  notification.deliveryTime = DeliveryTime;
  ScheduleNotification(std::move(notification));
}

void NotificationController_Template::RequireInitialized() const {
  if (!Initialized) throw std::logic_error(kNotInitialized);
}

void NotificationController_Template::CancelNotification(int id) {
  RequireInitialized();
  if (Platform) Platform->Cancel(id);
}

void NotificationController_Template::CancelAllNotifications() {
  RequireInitialized();
  if (Platform) Platform->CancelAll();
}

void NotificationController_Template::DismissNotification(int id) {
  RequireInitialized();
  if (Platform) Platform->Dismiss(id);
}

void NotificationController_Template::DismissAllNotifications() {
  RequireInitialized();
  if (Platform) Platform->DismissAll();
}

int NotificationController_Template::getTotalAutoID(int id, const std::string& key) {
  // The digits are joined, not added: id 4 on its key's second use gives "4" and "1", so 41. Id
  // 2147483647 with use 0 gives eleven digits, too many for an int, and so 0.
  const std::string digits = std::to_string(id) + std::to_string(getAutoID(key));
  return engine::ParseNumber<int>(digits).value_or(0);
}

int NotificationController_Template::getAutoID(const std::string& key) {
  if (!AutoIDDic) AutoIDDic.emplace();
  // A new key starts at 0 in the map, and the old count is returned before it goes up.
  return (*AutoIDDic)[key]++;
}

std::string NotificationController_Template::RandomHash(int length) {
  static constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string hash;
  do {
    hash.clear();
    for (int i = 0; i < length; ++i) {
      hash += kSymbols[engine::Random::Shared().Next(0, static_cast<int>(kSymbols.size()))];
    }
  } while (hash == lastHash && length > 0);
  return lastHash = hash;
}

// Looked up at each call and thrown for when absent, so callers should not keep the reference
// while the flow may replace the profile.
Profile& NotificationController_Template::P() const {
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile) throw std::logic_error("there is no profile yet");
  return *flow->Profile;
}

// A reference into the profile itself: adding or clearing here changes what the next save writes.
std::vector<int>& NotificationController_Template::ScheduledNotificationIDs() {
  return P().ScheduledNotificationIDs;
}

void NotificationController_Template::FireOnScheduleNotifications() {
  // Only announces the wish; this call schedules nothing itself.
  GEvent_Not_ScheduleNotifications().FireEvent();
}

void NotificationController_Template::FireOnUnScheduleNotification() {
  GEvent_Not_UnscheduleNotifications().FireEvent();
}

void NotificationController_Template::OnDestroyed() {
  if (Platform) Platform->Release();
  // Would also make a ClearAfterStart that is still waiting leave the scheduled set alone.
  inForeground = false;
}

}  // namespace game
