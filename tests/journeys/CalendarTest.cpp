// The daily challenges: the calendar on the home screen, a day's puzzle, its bonus and the
// months before.

#include <string>

#include "journeys/Board.h"
#include "journeys/Daily.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CalendarTest : public Journey {
 protected:
  CalendarTest() {
    SetDevice(R"({"remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }
};

constexpr auto kGrid = "Grid/Main/Weeks/";

void OpenCalendar(Player& player) {
  TapWhenInReach(player, "Modes/Challenge");
  player.Run(1.5);
  ASSERT_EQ(player.Look().scene, "Calendar");
}

/// The cell of this day of the shown month.
const View::Text& Cell(const View& view, const std::string& day) {
  for (const auto& text : view.texts) {
    if (text.path.find(kGrid) != std::string::npos && text.text == day) return text;
  }
  throw std::runtime_error("no day " + day + " on the calendar");
}

/// What a day's cell looks like, told by the colour just inside its left edge: the disc of a won
/// day, the white inside an open day's ring, or the pale square of a locked one.
std::string Look(Player& player, const std::string& day) {
  const View view = player.Look();
  const auto& cell = Cell(view, day).rect;
  const auto pixel = player.Shot().At(cell.x + cell.width / 4, cell.y + cell.height / 2);
  if (pixel.g > 100 && pixel.g < 140 && pixel.r < 40) return "won";
  if (pixel.r > 250 && pixel.g > 250 && pixel.b > 250) return "open";
  if (pixel.r > 225 && pixel.r < 245 && pixel.b > 240) return "locked";
  return "other";
}

void TapDay(Player& player, const std::string& day) {
  player.Tap(Cell(player.Look(), day).rect.Center());
  player.Run(1.5);
}

/// Plays the day's challenge from the calendar to its win pop-up, and answers its board.
View Win(Player& player, const std::string& day) {
  TapDay(player, day);
  const View board = AwaitPlayable(player);
  FindEveryWord(player);
  return board;
}

void AwaitCalendar(Player& player) {
  for (int i = 0; i < 100 && player.Look().scene != "Calendar"; ++i) player.Run(0.1);
  const View view = player.Look();
  ASSERT_EQ(view.scene, "Calendar") << testing::PrintToString(view.popups);
  player.Run(1);
}

TEST_F(CalendarTest, TodaysChallengeIsEveryonesAndIsWonOnceWithItsBonus) {
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    EXPECT_EQ(player.Look().FindText("MonthRow/Label/Main")->text, "March 2026");
    EXPECT_EQ(Look(player, "10"), "open");
    EXPECT_EQ(Look(player, "11"), "locked");
    const View board = Win(player, "10");
    EXPECT_EQ(Heading(board), "March 10");
    notes.Set("letters", Letters(board));
    EXPECT_TRUE(TakeTheWin(player)) << "the day's first challenge triples its points";
    // The win leads back to the calendar.
    AwaitCalendar(player);
    SaveShot(player, "calendar-won");
    EXPECT_EQ(Look(player, "10"), "won");
    // A won day is not played again.
    TapDay(player, "10");
    EXPECT_EQ(player.Look().scene, "Calendar");
    EXPECT_THAT(player.Look().popups, IsEmpty());

    // Yesterday's challenge, won the same day, earns no second bonus.
    Win(player, "9");
    EXPECT_FALSE(TakeTheWin(player));
    AwaitCalendar(player);
    EXPECT_EQ(Look(player, "9"), "won");
  });
  // Another player on another phone gets the same puzzle for the day.
  setup.dataFolder = setup.dataFolder.parent_path() / "another";
  setup.seed = 77;
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    TapDay(player, "10");
    EXPECT_EQ(Letters(AwaitPlayable(player)), notes.At("letters").AsString());
  });
}

TEST_F(CalendarTest, LockedDaysStayShutAndAnotherDayAsksBeforeItReplacesTheOneUnderWay) {
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    TapDay(player, "12");
    EXPECT_EQ(player.Look().scene, "Calendar") << "a day ahead is locked";
    TapDay(player, "8");
    AwaitPlayable(player);
    EXPECT_EQ(Heading(player.Look()), "March 8");
    player.Back();
    player.Run(3);
    if (player.Look().scene != "Calendar") OpenCalendar(player);
    SaveShot(player, "calendar-under-way");

    // The day under way opens again without a question.
    TapDay(player, "8");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "March 8");
    player.Back();
    player.Run(3);
    if (player.Look().scene != "Calendar") OpenCalendar(player);

    TapDay(player, "5");
    ASSERT_THAT(player.Look().popups, ElementsAre("Sure_Challenge"));
    player.TapButton("No");
    player.Run(2);
    EXPECT_EQ(player.Look().scene, "Calendar");
    TapDay(player, "5");
    player.TapButton("Yes");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "March 5");
  });
}

// A phone that loses the focus as the last word is found, before the win comes, has nothing to
// pause: the challenge is over.
TEST_F(CalendarTest, TheFocusLostAsTheLastWordIsFoundPausesNothing) {
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    TapDay(player, "8");
    const View board = AwaitPlayable(player);
    // Each word at every place where the grid spells it, the last one where it is spelt once.
    auto words = FindWords(board);
    std::ranges::stable_partition(
        words, [&](const auto& word) { return FindEveryPlace(board, word.text).size() > 1; });
    for (const auto& word : words) {
      for (const auto& place : FindEveryPlace(board, word.text)) {
        player.Drag(place.first, place.last);
        player.Run(&word == &words.back() ? 0.2 : 0.5);
      }
    }
    ASSERT_THAT(Found(player.Look()), testing::SizeIs(words.size()));
    player.SetFocus(false);
    player.SetFocus(true);
    player.Run(2);
    const View view = player.Look();
    EXPECT_FALSE(view.FindButton("PausePanel/Panel/SafeArea/Card/Continue"));
    EXPECT_THAT(view.popups, Contains("WinPopUp"));
  });
}

TEST_F(CalendarTest, ASwipeOrAnArrowShowsTheMonthBeforeAndBackLeaves) {
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    EXPECT_EQ(player.Look().FindButton("MonthRow/Next"), nullptr) << "no month after this one";
    SaveShot(player, "calendar-march");
    // The finger moves right, and the month before comes in from the left.
    const View march = player.Look();
    const auto& cell = Cell(march, "17").rect;
    const auto left = static_cast<float>(cell.x);
    player.Drag({left - 150.0f, cell.Center().y}, {left + 250.0f, cell.Center().y});
    player.Run(1.5);
    View february = player.Look();
    EXPECT_EQ(february.FindText("MonthRow/Label/Main")->text, "February 2026");
    EXPECT_EQ(Look(player, "17"), "open") << "every past day is open";
    SaveShot(player, "calendar-february");
    player.TapButton("MonthRow/Next");
    player.Run(1.5);
    EXPECT_EQ(player.Look().FindText("MonthRow/Label/Main")->text, "March 2026");
    player.Back();
    player.Run(2);
    EXPECT_EQ(player.Look().scene, "Menu");
  });
}

TEST_F(CalendarTest, ADeviceDatedBefore2021ShowsAnEmptyMonthThatBackLeaves) {
  setup.now = engine::ParseInstant("2020-06-15T12:00:00Z");
  Launch([&](Player& player) {
    player.Run(2);
    OpenCalendar(player);
    const View view = player.Look();
    EXPECT_EQ(view.FindText("MonthRow/Label/Main")->text, "June 2020");
    EXPECT_EQ(view.FindButton("MonthRow/Previous"), nullptr);
    EXPECT_EQ(view.FindButton("MonthRow/Next"), nullptr);
    for (const auto& text : view.texts) EXPECT_EQ(text.path.find(kGrid), std::string::npos);
    player.Back();
    player.Run(2);
    EXPECT_EQ(player.Look().scene, "Menu");
  });
}

}  // namespace
}  // namespace journeys
