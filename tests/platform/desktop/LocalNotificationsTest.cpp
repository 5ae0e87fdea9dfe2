/*
 * Exercises the desktop's LocalNotifications against a temporary data folder and a clock that the
 * tests move by hand. Making a new instance stands for starting the game again, so what one
 * instance keeps, the next must find. Notifications come out when Poll runs after OnBackground,
 * either as a log message or through a notify-send program found on the PATH. LaunchThrough comes
 * before the instance whose LastClicked is to answer it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/LocalNotifications.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalNotificationsTest : public testing::Test, public engine::Tracked {
 protected:
  LocalNotificationsTest() {
    Device::Current().dataFolder = folder.Path() / "data";
    // A fixed start makes each due time depend on Skip alone, not on how long the test takes.
    engine::Clock::Set(*engine::ParseInstant("2026-03-10T12:00:00Z"));
    // No program shows them here, so each that falls due is logged.
    setenv("PATH", folder.Path().c_str(), 1);
    engine::Log::Written.Add(this, [this](engine::Log::Level, const std::string& message) {
      logged.push_back(message);
    });
  }

  // The delivery time counts from the engine's clock at the moment of the call, so a Skip made
  // earlier moves it too.
  static LocalNotifications::Notification Due(int id, int hours, std::string data = {}) {
    LocalNotifications::Notification notification;
    notification.id = id;
    notification.title = "Title " + std::to_string(id);
    notification.data = std::move(data);
    notification.deliveryTime =
        engine::Clock::ToWallTime(engine::Clock::Now()) + std::chrono::hours(hours);
    return notification;
  }
  static void Skip(int hours) {
    engine::Clock::Set(engine::Clock::Now() + std::chrono::hours(hours));
  }

  support::TempFolder folder;
  std::vector<std::string> logged;
};

TEST_F(LocalNotificationsTest, WhatIsScheduledOutlastsTheGameUntilCancelled) {
  {
    const auto phone = LocalNotifications::MakeNative();
    for (const int id : {10, 20, 30}) phone->Schedule(Due(id, 24));
    // The same id again replaces the first entry: the data read back below is "again".
    phone->Schedule(Due(20, 48, "again"));
    phone->Cancel(30);
  }
  // Set ahead of MakeNative, as a launch through a notification precedes the game's own objects.
  LocalNotifications::LaunchThrough(20);
  const auto phone = LocalNotifications::MakeNative();
  const auto opened = phone->LastClicked();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->data, "again");
  EXPECT_EQ(opened->id, 20);
  // Handed over once.
  EXPECT_FALSE(phone->LastClicked());
  EXPECT_THAT(logged, ElementsAre("NOTIFICATION IS THE SAME, RETURNING NULL (20)"));

  phone->CancelAll();
  phone->OnBackground();
  // 100 hours is past both the 24 of id 10 and the 48 of id 20, so either would be logged if
  // CancelAll had left it.
  Skip(100);
  phone->Poll();
  EXPECT_THAT(logged, testing::SizeIs(1));
}

TEST_F(LocalNotificationsTest, OnlyWhatFallsDueOutOfTheForegroundIsShown) {
  const auto phone = LocalNotifications::MakeNative();
  phone->Schedule(Due(10, 1));
  phone->Schedule(Due(20, 3));
  // After two hours id 10, due at one, has fallen due, and id 20, due at three, has not.
  Skip(2);
  phone->Poll();
  EXPECT_THAT(logged, IsEmpty());
  phone->OnBackground();
  // The poll in the foreground left id 10 waiting, so this one logs it; the next must not log it
  // again.
  phone->Poll();
  phone->Poll();
  EXPECT_THAT(logged,
              ElementsAre("A notification fell due, but the desktop cannot show it: Title 10"));

  // Shown, it can still be what the game is opened through, until it is dismissed.
  LocalNotifications::LaunchThrough(10);
  const auto reopened = LocalNotifications::MakeNative();
  EXPECT_TRUE(reopened->LastClicked());
  reopened->DismissAll();
  LocalNotifications::LaunchThrough(10);
  const auto dismissed = LocalNotifications::MakeNative();
  EXPECT_FALSE(dismissed->LastClicked());
  EXPECT_THAT(logged.back(), testing::HasSubstr("There is no notification 10"));
}

TEST_F(LocalNotificationsTest, ADamagedFileIsLoggedAndStartsAfresh) {
  std::filesystem::create_directories(Device::Current().dataFolder);
  folder.Write("data/notifications.json", "{ not json");
  const auto phone = LocalNotifications::MakeNative();
  phone->Schedule(Due(10, 1));
  EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("The kept notifications are lost")));
  // A new instance finds id 10, so the damaged file has been replaced by one that can be read.
  LocalNotifications::LaunchThrough(10);
  EXPECT_TRUE(LocalNotifications::MakeNative()->LastClicked());
}

TEST_F(LocalNotificationsTest, TheKeptTextsReachTheDesktopAsTheyAreWithNoShell) {
  // A desktop program that notes each argument that it gets on a line of its own.
  const std::filesystem::path noted = folder.Path() / "noted";
  // The script writes to a ".part" file and renames it, so the awaited file appears only when
  // complete. It calls /bin/mv by its full path because PATH holds nothing but the test's folder.
  folder.Write("notify-send",
               "#!/bin/sh\nfor each in \"$@\"; do printf '%s\\n' \"$each\"; done > '" +
                   noted.string() + ".part' && /bin/mv '" + noted.string() + ".part' '" +
                   noted.string() + "'\n");
  std::filesystem::permissions(folder.Path() / "notify-send", std::filesystem::perms::owner_all);
  // The data folder is outside the game's hands: what the file says must not turn into options or
  // commands.
  std::filesystem::create_directories(Device::Current().dataFolder);
  // A due time of 0 has already passed, so the first poll in the background shows it without a
  // Skip.
  folder.Write("data/notifications.json", R"({"pending": [{"id": 5, "title": "--urgency=critical",
    "body": "$(touch spoilt); `touch spoilt` | cat", "subtitle": "", "badgeNumber": null,
    "due": 0, "smallIcon": "", "largeIcon": "", "data": ""}], "shown": []})");

  const auto phone = LocalNotifications::MakeNative();
  LocalNotifications::Channel channel;
  channel.name = "Word Search";
  phone->RegisterChannel(channel);
  EXPECT_FALSE(phone->LastClicked());
  phone->OnBackground();
  phone->Poll();
  ASSERT_TRUE(support::Eventually([&] { return std::filesystem::exists(noted); },
                                  "the desktop program notes its arguments"));
  std::ifstream file(noted);
  std::vector<std::string> arguments;
  for (std::string line; std::getline(file, line);) arguments.push_back(line);
  // The "--" ends the options, so the title that looks like one arrives as plain text. The empty
  // subtitle adds no argument.
  EXPECT_THAT(arguments, ElementsAre("--app-name=Word Search", "--", "--urgency=critical",
                                     "$(touch spoilt); `touch spoilt` | cat"));
  // A command that did run would leave its file in the working directory, which the relative path
  // checks, or beside the data folder.
  EXPECT_FALSE(std::filesystem::exists("spoilt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "spoilt"));
}

}  // namespace
}  // namespace platform
