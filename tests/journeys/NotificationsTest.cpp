// Reminders scheduled while the player is away, and the way back through one of them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/records/Json.h"
#include "journeys/Board.h"
#include "journeys/Daily.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class NotificationsTest : public Journey {
 protected:
  /// What the phone keeps to show later, from the data folder.
  engine::Json Pending() const { return PendingNotifications(setup.dataFolder); }
  std::vector<int> PendingIds() const {
    std::vector<int> ids;
    const engine::Json pending = Pending();
    for (const auto& each : pending.AsArray()) {
      ids.push_back(static_cast<int>(each.At("id").AsInteger()));
    }
    return ids;
  }
  static std::vector<int> ProfileIds(Player& player) {
    std::vector<int> ids;
    const engine::Json profile = player.Profile();
    for (const auto& id : profile.At("ScheduledNotificationIDs").AsArray()) {
      ids.push_back(static_cast<int>(id.AsInteger()));
    }
    return ids;
  }
  /// The id of the pending notification of this key; 0 when there is none.
  int PendingIdOf(std::string_view key) const {
    return PendingNotificationId(setup.dataFolder, key);
  }
  static bool HasChest(Player& player) {
    return std::ranges::count(player.Look().popups, "ChestPopUp") > 0;
  }
  /// Comes back through the first reminder, `later` after a player went away at the first
  /// question, and answers what opens until the level can be played: a pop-up never opens over
  /// another. `check` is given what opened, in order.
  void ComeBackThroughTheReminder(
      std::chrono::seconds later,
      const std::function<void(const std::vector<std::string>&)>& check) {
    Launch([&](Player& player) {
      for (int i = 0; i < 100 && !player.Look().FindButton("YesNoPanel/Yes"); ++i) player.Run(0.1);
      player.SetFocus(false);
      player.Run(0.5);
    });
    setup.notification = PendingIdOf("Notification_1");
    setup.now = *setup.now + later;
    Launch([&](Player& player) {
      std::vector<std::string> seen;
      bool giftShown = false;
      for (int i = 0; i < 300 && !player.Look().playable; ++i) {
        const driver::View view = player.Look();
        const auto open = [&](const char* alias) { return std::ranges::count(view.popups, alias); };
        // Once shown alone, the gift fades under the chest that shows it when it is taken.
        const auto gift = open("DailyGiftPopUp");
        ASSERT_LE(open("ChestPopUp") + (giftShown ? 0 : gift) + open("Level1Choice"), 1)
            << "one over the other: " << fmt::format("{}", fmt::join(view.popups, ", "));
        giftShown = giftShown || (gift && view.popups.size() == 1);
        const std::string shown = fmt::format("{}", fmt::join(view.popups, " and "));
        if (!shown.empty() && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
        for (const char* onward :
             {"ChestPopUp/SafeArea/Chest", "YesNoPanel/Yes", "Current/Buttons/Claim"}) {
          if (view.FindButton(onward)) player.TapButton(onward);
        }
        player.Run(0.1);
      }
      check(seen);
      AwaitPlayable(player);
    });
  }

  static int Hints(const Player& player) {
    const engine::Json currency = player.Profile().At("Currency");
    const auto& keys = currency.At("_keys").AsArray();
    const auto& values = currency.At("_values").AsArray();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      if (keys[i].AsString() == "Hint") return static_cast<int>(values[i].AsInteger());
    }
    return 0;
  }
};

TEST_F(NotificationsTest, LeavingSchedulesTheRemindersAndComingBackCancelsThem) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    player.SetFocus(false);
    player.Run(0.5);
    const std::vector<int> ids = PendingIds();
    // A reminder of its own and one of each of three sets.
    ASSERT_THAT(ids, SizeIs(4));
    EXPECT_THAT(ProfileIds(player), ElementsAreArray(ids));
    EXPECT_THAT(ids, Contains(10));
    const engine::Json pending = Pending();
    for (const auto& each : pending.AsArray()) {
      EXPECT_THAT(each.At("title").AsString(), Not(IsEmpty()));
      EXPECT_THAT(each.At("title").AsString(), Not(testing::HasSubstr("<")));
    }

    player.SetFocus(true);
    player.Run(0.5);
    EXPECT_THAT(PendingIds(), IsEmpty());
    EXPECT_THAT(ProfileIds(player), IsEmpty());
  });
}

TEST_F(NotificationsTest, AFocusLossRightAfterTheStartKeepsItsReminders) {
  Launch([&](Player& player) {
    // The modules are up, and the clearing that follows the start is still to come.
    player.Run(1);
    player.SetFocus(false);
    player.Run(6);
    EXPECT_THAT(PendingIds(), SizeIs(4));
  });
}

TEST_F(NotificationsTest, WithTheSwitchOffNothingIsScheduled) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    player.TapButton("SafeArea/Settings");
    player.Run(0.5);
    player.TapButton("Notifications/Switch");
    player.TapButton("SettingsPopUp/SafeArea/Card/Close");
    AwaitPlayable(player);
    player.SetFocus(false);
    player.Run(0.5);
    EXPECT_THAT(PendingIds(), IsEmpty());
    EXPECT_THAT(ProfileIds(player), IsEmpty());
  });
}

TEST_F(NotificationsTest, OpeningTheFirstReminderGivesAHintOnceTheSplashIsOver) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    notes.Set("hints", Hints(player));
    player.SetFocus(false);
    player.Run(0.5);
  });
  setup.notification = PendingIdOf("Notification_1");
  ASSERT_NE(*setup.notification, 0);
  Launch([&](Player& player) {
    player.Run(0.2);
    EXPECT_EQ(player.Look().scene, "Splash");
    EXPECT_THAT(player.Look().popups, IsEmpty());
    for (int i = 0; i < 100 && player.Look().scene == "Splash"; ++i) player.Run(0.1);
    player.Run(1.5);
    EXPECT_THAT(player.Look().popups, Contains("ChestPopUp"));
    EXPECT_EQ(Hints(player), notes.At("hints").AsInteger() + 1);
    for (int i = 0; i < 100 && HasChest(player); ++i) {
      if (player.Look().FindButton("ChestPopUp/SafeArea/Claim")) {
        player.TapButton("ChestPopUp/SafeArea/Claim");
      }
      player.Run(0.1);
    }
    ASSERT_FALSE(HasChest(player));

    // Coming back later is no second opening through it.
    player.SetFocus(false);
    player.Run(0.5);
    player.SetFocus(true);
    player.Run(1.5);
    EXPECT_FALSE(HasChest(player));
    EXPECT_EQ(Hints(player), notes.At("hints").AsInteger() + 1);
  });
}

TEST_F(NotificationsTest, TheReminderChestComesBeforeTheFirstQuestion) {
  // The same day, when no gift is due yet.
  ComeBackThroughTheReminder(std::chrono::hours(1), [](const auto& seen) {
    EXPECT_THAT(seen, ElementsAreArray({"ChestPopUp", "Level1Choice"}));
  });
}

TEST_F(NotificationsTest, TheReminderChestTheDaysGiftAndTheFirstQuestionComeOneAfterTheOther) {
  ComeBackThroughTheReminder(std::chrono::days(1), [](const auto& seen) {
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "ChestPopUp") << fmt::format("{}", fmt::join(seen, ", then "));
    EXPECT_EQ(seen[1], "DailyGiftPopUp");
    EXPECT_EQ(seen.back(), "Level1Choice");
  });
}

TEST_F(NotificationsTest, AnOldAndroidSchedulesNothing) {
  SetDevice(R"({"system": "Android OS 4.3 / API-18"})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    player.SetFocus(false);
    player.Run(0.5);
    EXPECT_THAT(PendingIds(), IsEmpty());
    EXPECT_THAT(ProfileIds(player), IsEmpty());
  });
}

}  // namespace
}  // namespace journeys
