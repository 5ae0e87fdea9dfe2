/*
 * Runs the notification controller against a recording scheduler in place of the phone's. Losing
 * focus makes it schedule the configured set and note the IDs in the profile; gaining focus, like
 * starting, cancels what is left and looks for a notification that opened the game. Tests prepare
 * the profile and the phone before Start, since leftovers are cleared and a cold opening is read
 * there, and then compare what was recorded.
 */
#include <gmock/gmock.h>

#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "daily/Notifications/NotificationController.h"
#include "daily/Notifications/NotificationEvents.h"
#include "daily/Notifications/NotificationRCConfig.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps what the controller asks of the phone.
class RecordingScheduler final : public platform::LocalNotifications {
 public:
  std::vector<Channel> channels;
  std::vector<Notification> scheduled;
  // Cancels, dismissals and focus changes share one list, so their order can be checked. Channels
  // and scheduled notifications go elsewhere, so their place among these calls is not recorded.
  std::vector<std::string> calls;
  std::optional<Opened> opening;

  void RegisterChannel(Channel channel) override { channels.push_back(channel); }
  void Schedule(Notification notification) override { scheduled.push_back(notification); }
  void Cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
  void CancelAll() override { calls.push_back("cancel all"); }
  void Dismiss(int id) override { calls.push_back("dismiss " + std::to_string(id)); }
  void DismissAll() override { calls.push_back("dismiss all"); }
  void OnForeground() override { calls.push_back("foreground"); }
  void OnBackground() override { calls.push_back("background"); }

 protected:
  // Hands out the same opening until a test clears it, so the controller itself has to notice a
  // repeat.
  std::optional<Opened> Opening() override { return opening; }
};

class NotificationControllerTest : public GameTest {
 protected:
  NotificationControllerTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    flow.Profile = std::make_shared<Profile>();
    auto config = std::make_shared<NotificationRCConfig>();
    config->NotificationSets.emplace();
    // Hours ahead and the template to use. A comes twice so that its second use needs an ID of its
    // own, and the entry of 0 hours is there to be refused.
    config->Schedule = {{24, "A"}, {48, "B"}, {72, "A"}, {0, "A"}};
    RemoteConfigManager::Profile_RCSettings().RC_Nots = config;
    settings->NotificationDic.Add("A", Template(1, "<THANKYOU>"));
    settings->NotificationDic.Add("B", Template(12, "Plain"));
    GEVent_Not_NotificationClicked::RegisterListener(
        static_cast<const engine::Tracked*>(this), [this](const GEVent_Not_NotificationClicked& e) {
          clicks.push_back(e.data.notificationsType);
        });
  }

  static NotificationParameters Template(int id, const char* title) {
    NotificationParameters each;
    each.id = id;
    each.title = NotificationText(title);
    each.body = NotificationText("Body");
    return each;
  }
  static std::string Payload(const std::string& type) {
    // Written with the controller's own serializer, so that an opening carries what the controller
    // can read back.
    return NotificationController::HashClassToJson(
        NotificationPayload_primary(type, "notification"));
  }
  NotificationController& Start() {
    auto& controller = engine::Object::Create("Host").Add<NotificationController>();
    controller.Initialize(settings);
    return controller;
  }
  std::vector<int> Ids() const { return flow.Profile->ScheduledNotificationIDs; }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  // Member initializers run before the constructor's body, so the phone is replaced before a
  // controller exists.
  RecordingScheduler& phone = platform::LocalNotifications::Replace<RecordingScheduler>();
  std::shared_ptr<NotificationSettings> settings = std::make_shared<NotificationSettings>();
  std::vector<std::string> clicks;
};

TEST_F(NotificationControllerTest, OnlyAndroidAboveApiLevel18HasTheModule) {
  // The system text must name Android and hold a number above 18 after API-. Levels are compared
  // as numbers: 100 passes although as text it would sort before 18. A missing or unreadable level
  // counts as no.
  const std::pair<const char*, bool> cases[] = {
      {"Android OS 4.3 / API-18 (JSS15J)", false},
      {"Android OS 4.4 / API-19 (KRT16M)", true},
      {"Android OS 14 / API-34", true},
      {"Android OS 99 / API-100", true},
      {"iOS 17 API-34", false},
      {"Android OS / API-x", false},
      {"Android OS 14", false},
  };
  for (const auto& [system, expected] : cases) {
    platform::Device::Current().system = system;
    EXPECT_EQ(NotificationController::CheckApiLevel(), expected) << system;
  }
}

TEST_F(NotificationControllerTest, IdsJoinTheTemplateAndItsUseInThePass) {
  NotificationController& controller = Start();
  // The count of uses in the pass is joined to the template's ID: 1 gives 10 and then 11, 12 gives
  // 120 to 122, and -1 gives -10. 999999999 would become 9999999990, past the largest 32-bit int
  // of 2147483647, and yields 0. The order of the rows matters, as the counts build up.
  const std::tuple<int, const char*, int> cases[] = {
      {1, "A", 10},   {1, "A", 11},   {12, "C", 120},      {12, "C", 121},
      {12, "C", 122}, {-1, "D", -10}, {999999999, "E", 0},
  };
  for (const auto& [id, key, expected] : cases) {
    EXPECT_EQ(controller.getTotalAutoID(id, key), expected) << id << " " << key;
  }
  // Each pass counts afresh.
  controller.ScheduleNotifications();
  ASSERT_FALSE(phone.scheduled.empty());
  // A has been used twice above, so 10 and not 12 shows that the count began again.
  EXPECT_EQ(phone.scheduled[0].id, 10);
  TakeLog();
}

TEST_F(NotificationControllerTest, StartClearsWhatWasLeftAndLosingFocusSchedulesTheSchedule) {
  flow.Profile->ScheduledNotificationIDs = {10, 20};
  Start();
  EXPECT_THAT(phone.channels, testing::SizeIs(1));
  EXPECT_EQ(phone.channels[0].id, "defaultChannel");
  EXPECT_EQ(phone.channels[0].style, 3);
  EXPECT_THAT(phone.calls, ElementsAre("cancel 10", "dismiss 10", "cancel 20", "dismiss 20",
                                       "foreground", "cancel all", "dismiss all"));
  EXPECT_THAT(Ids(), IsEmpty());

  phone.calls.clear();
  TheEngine().SetFocused(false);
  ASSERT_EQ(phone.scheduled.size(), 3u);
  // The set goes out grouped by template, not by time: both uses of A, at 24 and 72 hours, come
  // before B at 48. Hence the second entry is the one due in 72 hours.
  EXPECT_EQ(phone.scheduled[0].id, 10);
  EXPECT_EQ(phone.scheduled[1].id, 11);
  EXPECT_EQ(phone.scheduled[2].id, 120);
  EXPECT_EQ(phone.scheduled[0].title, Localization::Translate("<THANKYOU>"));
  EXPECT_EQ(phone.scheduled[2].title, "Plain");
  EXPECT_EQ(*phone.scheduled[1].deliveryTime,
            engine::Clock::ToWallTime(engine::Clock::Now()) + std::chrono::hours(72));
  const auto payload =
      NotificationController::JsonHashToClass<NotificationPayload_primary>(phone.scheduled[2].data);
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->notificationsType, "B");
  EXPECT_EQ(payload->desc, "notification");
  EXPECT_THAT(Ids(), ElementsAre(10, 11, 120));
  EXPECT_THAT(phone.calls, ElementsAre("background"));
  // The entry of 0 hours is refused, and said so.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("0 hours | A fue interpretado por 0 horas")));

  phone.calls.clear();
  TheEngine().SetFocused(true);
  EXPECT_THAT(phone.calls, ElementsAre("foreground", "cancel all", "dismiss all"));
  EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(NotificationControllerTest, WithTheSwitchOffNothingIsScheduled) {
  flow.Profile->Settings.UseNotifications = false;
  Start();
  TheEngine().SetFocused(false);
  EXPECT_THAT(phone.scheduled, IsEmpty());
  EXPECT_THAT(Ids(), IsEmpty());
  TakeLog();
}

TEST_F(NotificationControllerTest, TheStartsClearingSparesASetScheduledMeanwhile) {
  Start();
  // Drops the calls of the start itself. The set scheduled one second later must outlive the four
  // seconds after it: a "cancel all" in the list would mean that it was lost.
  phone.calls.clear();
  RunSeconds(1);
  TheEngine().SetFocused(false);
  RunSeconds(4);
  EXPECT_THAT(phone.calls, ElementsAre("background"));
  TakeLog();
}

TEST_F(NotificationControllerTest, AColdStartTellsTheClickAtOnceAndActsAfterTheSplash) {
  phone.opening = platform::LocalNotifications::Opened{Payload("Notification_4"), 42, {}};
  Start();
  EXPECT_THAT(clicks, ElementsAre("Notification_4"));
  EXPECT_THAT(phone.calls, testing::Contains("dismiss 42"));
  // The click is told during Start, but the payload is kept for the action, which runs some frames
  // later.
  ASSERT_TRUE(NotificationController::OpenedThroughNotification());
  RunFrames(3);
  // Nothing is given for this kind, so the payload goes when its action has run.
  EXPECT_FALSE(NotificationController::OpenedThroughNotification());

  // The same opening is not handed over twice.
  TheEngine().SetFocused(false);
  TheEngine().SetFocused(true);
  EXPECT_THAT(clicks, ElementsAre("Notification_4"));
  TakeLog();
}

TEST_F(NotificationControllerTest, AWarmOpeningIsToldAndAnEmptyOrBrokenOneIsNot) {
  Start();
  for (const std::string& data : {Payload("Notification_5"), std::string(), std::string("{oops")}) {
    // Each opening is put up before focus is lost, read when focus returns, and then taken down so
    // that it cannot count for the next turn.
    phone.opening = platform::LocalNotifications::Opened{data, 7, engine::Clock::Now()};
    TheEngine().SetFocused(false);
    TheEngine().SetFocused(true);
    phone.opening.reset();
  }
  EXPECT_THAT(clicks, ElementsAre("Notification_5"));
  // Contains and not ElementsAre, because losing focus also logs the refused entry of 0 hours.
  EXPECT_THAT(TakeLog(), testing::Contains("NotificationHash: Transform from Json was ERROR"));
}

TEST_F(NotificationControllerTest, WithoutSettingsItStaysIdle) {
  auto& controller = engine::Object::Create("Host").Add<NotificationController>();
  controller.Initialize(std::shared_ptr<NotificationSettings>());
  EXPECT_THAT(TakeLog(), ElementsAre("Notification Controller has NO SETTINGS"));
  TheEngine().SetFocused(false);
  EXPECT_THAT(phone.scheduled, IsEmpty());
  // Losing focus does nothing without settings, whereas a direct call throws, so callers must not
  // cancel before settings are in place.
  EXPECT_THROW(controller.CancelAllNotifications(), std::logic_error);
}

TEST_F(NotificationControllerTest, ARandomHashNeverRepeatsTheLast) {
  NotificationController& controller = Start();
  std::string last = controller.RandomHash(1);
  // With one character out of 36, fifty free draws would repeat a neighbour about three times in
  // four, so passing this loop takes a comparison with the last hash.
  for (int i = 0; i < 50; ++i) {
    const std::string next = controller.RandomHash(1);
    EXPECT_NE(next, last);
    EXPECT_NE(std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").find(next), std::string::npos);
    last = next;
  }
}

}  // namespace
}  // namespace game
