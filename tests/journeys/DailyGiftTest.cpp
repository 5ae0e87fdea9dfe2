// The daily gift: a gift on each day of a run, taken from the home screen's pop-up, with the
// widget that tells when the next one comes.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr double kDay = 86'400;

/// A returning player whose launches open on the home screen, with the gift as it ships.
class DailyGiftTest : public Journey {
 protected:
  DailyGiftTest() {
    std::filesystem::remove(setup.extraAssets / kNoDailyGift);
    SetDevice(Menu(""));
  }

  /// A phone whose game opens on the home screen, with these remote values besides.
  static std::string Menu(std::string_view more) {
    return R"({"language": "en", "country": "US", "timeZone": "UTC", "remoteConfig": {)"
           R"("GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1})" +
           std::string(more) + "}}";
  }

  static int Coins(Player& player) {
    const engine::Json currency = player.Profile().At("Currency");
    const auto& keys = currency.At("_keys").AsArray();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].AsString() == "Money") {
        return static_cast<int>(currency.At("_values").AsArray()[i].AsInteger());
      }
    }
    return -1;
  }

  static bool Open(Player& player, std::string_view alias) {
    const auto popups = player.Look().popups;
    return std::ranges::find(popups, alias) != popups.end();
  }

  /// Waits for the gift's pop-up, and answers the number of today's slate.
  static std::string AwaitTodaysGift(Player& player) {
    for (int i = 0; i < 80 && !player.Look().FindButton("Current/Buttons/Claim"); ++i) {
      player.Run(0.1);
    }
    const View view = player.Look();
    EXPECT_THAT(view.popups, ElementsAre("DailyGiftPopUp"));
    const auto* day = view.FindText("Current/Badge/Number");
    return day ? day->text : "";
  }

  /// Waits for the chest that shows the gift, opens it and sees both pop-ups gone.
  static void CloseTheChest(Player& player) {
    TapWhenInReach(player, "ChestPopUp/SafeArea/Chest", 8);
    for (int i = 0; i < 120 && !player.Look().popups.empty(); ++i) player.Run(0.1);
    EXPECT_THAT(player.Look().popups, IsEmpty());
  }

  /// Claims today's gift and answers the coins it gave.
  static int ClaimToday(Player& player) {
    const int before = Coins(player);
    player.TapButton("Current/Buttons/Claim");
    CloseTheChest(player);
    return Coins(player) - before;
  }

  /// "05:06:07" as seconds; -1 for anything else.
  static int SecondsIn(const std::string& clock) {
    int h = 0, m = 0, sec = 0;
    return std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &sec) == 3 ? h * 3600 + m * 60 + sec : -1;
  }

  /// From a level's board to the home screen.
  static void ToTheMenu(Player& player) {
    player.Back();
    player.Run(2);
  }

  static std::string Timer(Player& player) {
    const View view = player.Look();
    const auto* timer = view.FindText("DailyGift/Waiting/Timer");
    return timer ? timer->text : "";
  }
};

TEST_F(DailyGiftTest, ADayOneGiftADayTwoGiftNeverTwoInADayAndAMissedDayStartsAgain) {
  Launch([&](Player& player) {
    EXPECT_EQ(AwaitTodaysGift(player), "1");
    EXPECT_EQ(ClaimToday(player), 50);
    // The widget counts down to midnight, second by second.
    player.Run(1);
    const int left = SecondsIn(Timer(player));
    EXPECT_GT(left, 11 * 3600 + 50 * 60);
    EXPECT_LT(left, 12 * 3600);
    player.Run(2);
    EXPECT_EQ(SecondsIn(Timer(player)), left - 2);
    EXPECT_FALSE(player.Look().FindButton("DailyGift/Ready"));
  });

  // Later the same day: the first level, and no gift before it or on the home screen.
  setup.now = *setup.now + std::chrono::hours(6);
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    EXPECT_THAT(player.Look().popups, IsEmpty());
    EXPECT_EQ(Timer(player).substr(0, 5), "05:59");
  });

  // The next day the widget turns into the gift's button while the game runs.
  Launch([&](Player& player) {
    AwaitPlayable(player);
    ToTheMenu(player);
    player.Skip(kDay);
    player.Run(2);
    TapWhenInReach(player, "DailyGift/Ready");
    EXPECT_EQ(AwaitTodaysGift(player), "2");
    // Back does not take the gift away.
    player.Back();
    player.Run(1);
    EXPECT_TRUE(Open(player, "DailyGiftPopUp"));
    EXPECT_EQ(ClaimToday(player), 75);
    EXPECT_FALSE(player.Look().FindButton("DailyGift/Ready"));
  });

  // Two days later a day has been missed: the level waits while the run starts again.
  setup.now = *setup.now + std::chrono::days(3);
  Launch([&](Player& player) {
    EXPECT_EQ(AwaitTodaysGift(player), "1");
    EXPECT_EQ(player.Look().scene, "Game");
    EXPECT_FALSE(player.Look().playable);
    EXPECT_EQ(ClaimToday(player), 50);
    AwaitPlayable(player);
  });
}

TEST_F(DailyGiftTest, WithoutResetsAMissedDayKeepsTheRunAndTheGiftTakesItselfWhenLeft) {
  SetDevice(Menu(R"(, "DAILYGIFT_DATA_2": {"DAILYGIFTS": "50c,75c,100;1", "RESET_ON_FAIL": 0,)"
                 R"( "START_RECLAIMABLE": 1, "AUTO_PICK_TIME": 5})"));
  Launch([&](Player& player) {
    EXPECT_EQ(AwaitTodaysGift(player), "1");
    EXPECT_EQ(ClaimToday(player), 50);
    // The first level gives the starter kit, in the gift's place.
    TapWhenInReach(player, "Play");
    AnswerTheFirstQuestion(player);
  });
  setup.now = *setup.now + std::chrono::days(3);
  Launch([&](Player& player) {
    EXPECT_EQ(AwaitTodaysGift(player), "2");
    // Left alone, the pop-up takes today's gift after its five seconds.
    const int before = Coins(player);
    player.Run(4);
    EXPECT_FALSE(Open(player, "ChestPopUp"));
    player.Run(3);
    EXPECT_TRUE(Open(player, "ChestPopUp"));
    CloseTheChest(player);
    EXPECT_EQ(Coins(player) - before, 75);
    EXPECT_EQ(player.Profile().At("_NextGiftIndex").AsInteger(), 2);
    AwaitPlayable(player);
  });
}

}  // namespace
}  // namespace journeys
