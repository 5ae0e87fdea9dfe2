// Where the daily features meet: the gift, the review and a reminder's chest at the start of one
// level, and the gift, the calendar and the reminders on the same day.

#include <fmt/core.h>

#include <climits>
#include <string>

#include "driver/Protocol.h"
#include "engine/records/Json.h"
#include "journeys/Board.h"
#include "journeys/Daily.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kDay = 86'400;
constexpr auto kGiftClaim = "Current/Buttons/Claim";
constexpr auto kReviewTitle = "Review/Panel/SafeArea/Card/Title";

// A test has to wait for the first pop-up before it calls ClearThePopUps, which is content with an
// empty screen. A pop-up that follows after a gap needs a second call, as in the test with the
// reminder's chest.
class DailyTest : public Journey {
 protected:
  // The saved currency is two parallel arrays, so a key's place in _keys is also the place of its
  // amount in _values. A key that is not there counts as 0.
  static int Balance(const Player& player, std::string_view key) {
    const engine::Json currency = player.Profile().At("Currency");
    const auto& keys = currency.At("_keys").AsArray();
    const auto& values = currency.At("_values").AsArray();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      if (keys[i].AsString() == key) return static_cast<int>(values[i].AsInteger());
    }
    return 0;
  }

  /// Runs frames until the gift's pop-up offers today's gift; fails if it does not within 8 s.
  static void AwaitTheGift(Player& player) {
    // Each round looks before it runs, so the wait ends at the first look that shows the button,
    // after at most 80 × 0.1 = 8 s.
    for (int i = 0; i < 80 && !player.Look().FindButton(kGiftClaim); ++i) player.Run(0.1);
    const View view = player.Look();
    ASSERT_TRUE(view.FindButton(kGiftClaim)) << testing::PrintToString(view.popups);
  }

  /// Takes the gift and opens every chest that comes, until no pop-up is left.
  static void ClearThePopUps(Player& player) {
    // At most 200 rounds of 0.1 s, so a pop-up that will not close ends in the failed check below
    // and not in an endless loop.
    for (int i = 0; i < 200 && !player.Look().popups.empty(); ++i) {
      const View view = player.Look();
      for (const auto* button :
           {kGiftClaim, "ChestPopUp/SafeArea/Chest", "ChestPopUp/SafeArea/Claim"}) {
        // One tap a round: a tap can change the screen, and this view was taken before it. The
        // next round looks afresh.
        if (view.FindButton(button)) {
          player.TapButton(button);
          break;
        }
      }
      player.Run(0.1);
    }
    EXPECT_THAT(player.Look().popups, IsEmpty());
  }

  /// Whether the home screen's Daily button shows its gold dot, read from the picture just inside
  /// its top right corner.
  static bool DailyMarker(Player& player) {
    const View view = player.Look();
    const auto* button = view.FindButton("Modes/Challenge");
    if (!button) return false;
    // Offsets are given for a button 480 units wide. One that is 240 pixels wide gives a scale of
    // 0.5, so the picture is read 18 pixels in from the right edge and 18 below the top.
    const double scale = button->rect.width / 480.0;
    const auto pixel =
        player.Shot().At(static_cast<int>(button->rect.x + button->rect.width - 36 * scale),
                         static_cast<int>(button->rect.y + 36 * scale));
    // Ranges leave room for smoothing and scaling. Red 255, green 197 and blue 61 pass, while
    // white fails on both green and blue.
    return pixel.r > 235 && pixel.g > 170 && pixel.g < 215 && pixel.b < 110;
  }

  static const std::string kMenuDevice;
};

// With this setting a first launch starts on the home screen. It does not hold for every launch:
// the second one of the new-day test opens on the first level and has to go back to reach the
// menu.
const std::string DailyTest::kMenuDevice =
    R"({"language": "en", "country": "US", "timeZone": "UTC",)"
    R"( "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})";

TEST_F(DailyTest, AGiftAndAReviewAtTheStartOfOneLevelComeInTurnAndThenTheLevelStarts) {
  // The pop-up takes the gift by itself only after a while, as it ships, so that the player can.
  WriteAsset(kNoDailyGift, R"({"DAILYGIFTS": "50c", "START_RECLAIMABLE": 0, "AUTO_PICK_TIME": 5})");
  SetDevice(R"({"language": "en", "timeZone": "UTC",)"
            R"( "remoteConfig": {"PROGRESSION": {"THRLVL_RATE": "2"}}})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    // Midnight passes during the first level: the gift is due as the second starts.
    player.Skip(kDay);
    FindEveryWord(player);
    player.Run(1);
    player.TapButton("WinPopUp/SafeArea/Card/Continue");

    // The gift's step comes before the review's, and the board waits for both.
    AwaitTheGift(player);
    EXPECT_FALSE(player.Look().FindText(kReviewTitle));
    EXPECT_FALSE(player.Look().playable);
    ClearThePopUps(player);

    bool asked = false;
    for (int i = 0; i < 60 && !asked; ++i) {
      asked = player.Look().FindText(kReviewTitle) != nullptr;
      if (!asked) player.Run(0.1);
    }
    ASSERT_TRUE(asked) << "the review follows the gift";
    EXPECT_FALSE(player.Look().playable);
    player.TapButton("Card/No");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
  });
}

TEST_F(DailyTest, TheGiftAndAReminderChestAfterTheSplashAreBothGivenAndTheLevelGoesOn) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    // The balances go into the notes, which outlive the launch, so that the second launch can
    // compare with them.
    notes.Set("hints", Balance(player, "Hint"));
    notes.Set("coins", Balance(player, "Money"));
    player.SetFocus(false);
    player.Run(0.5);
  });
  // The id has to be read between the launches, because the game clears the pending reminders once
  // it has the focus again.
  setup.notification = PendingNotificationId(setup.dataFolder, "Notification_1");
  ASSERT_NE(*setup.notification, 0);
  setup.now = *setup.now + std::chrono::days(1);
  Launch([&](Player& player) {
    for (int i = 0; i < 100 && player.Look().popups.empty(); ++i) player.Run(0.1);
    ClearThePopUps(player);
    // The one that came second was not dropped.
    player.Run(2);
    ClearThePopUps(player);
    // The sums cover the gift and the chest together: 6 hints and 300 coins, for example, have to
    // become 7 and 350.
    EXPECT_EQ(Balance(player, "Hint"), notes.At("hints").AsInteger() + 1);
    EXPECT_EQ(Balance(player, "Money"), notes.At("coins").AsInteger() + 50);
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 1");
  });
}

TEST_F(DailyTest, OnANewDayTheGiftComesOverTheMenuAndThenTodaysChallengeIsWonWithItsBonus) {
  SetDevice(kMenuDevice);
  Launch([&](Player& player) {
    player.Run(2);
    EXPECT_THAT(player.Look().popups, IsEmpty());
    EXPECT_TRUE(DailyMarker(player));
  });
  setup.now = *setup.now + std::chrono::days(1);
  Launch([&](Player& player) {
    // The next launch opens on the first level, whose starter kit stands in for the gift; the
    // home screen then offers it.
    AnswerTheFirstQuestion(player);
    player.Back();
    AwaitTheGift(player);
    EXPECT_EQ(player.Look().scene, "Menu");
    ClearThePopUps(player);
    player.Run(1);
    EXPECT_TRUE(DailyMarker(player));
    EXPECT_TRUE(player.Look().FindText("DailyGift/Waiting/Timer"));

    TapWhenInReach(player, "Modes/Challenge");
    player.Run(1.5);
    ASSERT_EQ(player.Look().scene, "Calendar");
    EXPECT_EQ(player.Look().FindText("MonthRow/Label/Main")->text, "March 2026");
    // The view needs a variable of its own, since today is an iterator into its texts.
    const View calendar = player.Look();
    const auto today = std::ranges::find_if(calendar.texts, [](const View::Text& text) {
      // The path limits the search to the grid of days, and the whole text is compared, so 1 does
      // not match 11.
      return text.path.find("Grid/Main/Weeks/") != std::string::npos && text.text == "11";
    });
    ASSERT_NE(today, calendar.texts.end());
    player.Tap(today->rect.Center());
    player.Run(1.5);
    EXPECT_EQ(Heading(AwaitPlayable(player)), "March 11");
    FindEveryWord(player);
    EXPECT_TRUE(TakeTheWin(player)) << "the day's first challenge triples its points";
    for (int i = 0; i < 100 && player.Look().scene != "Calendar"; ++i) player.Run(0.1);
    ASSERT_EQ(player.Look().scene, "Calendar");
    player.Run(1);
    player.Back();
    for (int i = 0; i < 100 && player.Look().scene != "Menu"; ++i) player.Run(0.1);
    player.Run(1.5);
    EXPECT_THAT(player.Look().popups, IsEmpty()) << "the gift is not offered twice in a day";
    // The claimed gift left the dot in place; winning the day's challenge is what puts it out.
    EXPECT_FALSE(DailyMarker(player));
  });
}

TEST_F(DailyTest, LeavingTheGameInTheCalendarSchedulesTheReminders) {
  SetDevice(kMenuDevice);
  Launch([&](Player& player) {
    TapWhenInReach(player, "Modes/Challenge");
    player.Run(1.5);
    ASSERT_EQ(player.Look().scene, "Calendar");
    player.SetFocus(false);
    player.Run(0.5);
    // The four reminders are checked in two places: those pending in the data folder and the ids
    // kept in the profile.
    EXPECT_THAT(PendingNotifications(setup.dataFolder).AsArray(), SizeIs(4));
    EXPECT_THAT(player.Profile().At("ScheduledNotificationIDs").AsArray(), SizeIs(4));
    player.SetFocus(true);
    player.Run(0.5);
    EXPECT_THAT(PendingNotifications(setup.dataFolder).AsArray(), IsEmpty());
    EXPECT_EQ(player.Look().scene, "Calendar");
  });
}

/// A window and the part of it that the phone leaves to the game.
struct Screen {
  const char* name;
  int width;
  int height;
  const char* safeArea;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Screen's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class HomeScreenTopTest : public Journey, public testing::WithParamInterface<Screen> {
 protected:
  /// The box around every text and button under this name.
  static driver::Box Around(const View& view, std::string_view name) {
    // The edges start inside out, so the first match replaces all four, and left stays greater
    // than right if nothing matches. Boxes from 10 to 30 and from 50 to 60 give a width of 60 - 10
    // = 50.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const auto take = [&](const std::string& path, const driver::Box& rect) {
      if (path.find(name) == std::string::npos) return;
      left = std::min(left, rect.x);
      top = std::min(top, rect.y);
      right = std::max(right, rect.x + rect.width);
      bottom = std::max(bottom, rect.y + rect.height);
    };
    for (const auto& text : view.texts) take(text.path, text.rect);
    for (const auto& button : view.buttons) take(button.path, button.rect);
    driver::Box box;
    if (left <= right) box = {{left, top, right - left, bottom - top}};
    return box;
  }

  // The gap has to separate the boxes on one axis at least. With a gap of 24, a box that ends at x
  // 100 is apart from one that starts at 124; one that starts at 123 needs the gap vertically.
  static bool Apart(const driver::Box& a, const driver::Box& b, int gap) {
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x ||
           a.y + a.height + gap <= b.y || b.y + b.height + gap <= a.y;
  }
};

TEST_P(HomeScreenTopTest, TheSettingsTheGiftTheCoinsAndTheLogoKeepApart) {
  const Screen& screen = GetParam();
  setup.size = {screen.width, screen.height};
  SetDevice(fmt::format(R"({{"language": "en", "timeZone": "UTC", "safeArea": {},)"
                        R"( "remoteConfig": {{"GAME_FLOW": {{"NO_SESSION_FIRST_SCREEN": 1}}}}}})",
                        screen.safeArea));
  Launch([&](Player& player) {
    player.Run(3);
    const View view = player.Look();
    ASSERT_EQ(view.scene, "Menu");
    // The answer is not looked at, so a picture that cannot be written does not fail the test.
    if (const char* folder = std::getenv("JOURNEY_SHOTS")) {
      driver::Answer(player, fmt::format("shot {}/menu-{}.png", folder, screen.name));
    }
    // Pixels per unit of a 1080 × 1920 layout, by the tighter side. The wide screen gives
    // min(0.75, 0.5) = 0.5, so the gap is 24 × 0.5 = 12 pixels; the other two screens come to the
    // same.
    const float unit = std::min(static_cast<float>(screen.width) / 1080.f,
                                static_cast<float>(screen.height) / 1920.f);
    const std::vector<std::pair<std::string, driver::Box>> parts = {
        {"settings", Around(view, "SafeArea/Settings")}, {"gift", Around(view, "DailyGift/")},
        {"coins", Around(view, "SafeArea/Coins/")},      {"logo", Around(view, "Logo/")},
        {"rank", Around(view, "SafeArea/Rank")},         {"play", Around(view, "SafeArea/Play")}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // The distance checks alone could miss an absent part, as its empty box may well lie apart
      // from the others.
      EXPECT_GT(parts[i].second.width, 0) << parts[i].first << " is not on screen";
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_TRUE(Apart(parts[i].second, parts[j].second, static_cast<int>(24 * unit)))
            << parts[i].first << " and " << parts[j].first;
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeScreenTopTest,
                         testing::Values(Screen{"phone", 540, 960, "[0, 0, 540, 960]"},
                                         Screen{"wide", 810, 960, "[0, 0, 810, 960]"},
                                         Screen{"tall", 540, 1170, "[0, 50, 540, 1090]"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys
