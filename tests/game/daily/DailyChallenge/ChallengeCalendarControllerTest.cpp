/*
 * Runs the calendar screen at chosen dates and follows it through month changes, taps on days and
 * the way back to the menu. The constructor prepares the game flow, an empty profile, the
 * challenges' object and the sounds; Open loads the screen later, so a test can set the clock or
 * add won days first. Moves come in through MoveMonth or swipes, and their effect is read from the
 * label, the arrows, the sounds and the routes that the flow recorded. The last tests need no
 * screen: they check the date texts and the marker for today's challenge.
 */
#include <memory>
#include <string>

#include "GameFlow/GameFlow_Challenge.h"
#include "daily/DailyChallenge/CalendarReady.h"
#include "daily/DailyChallenge/CalendarTopPanel.h"
#include "daily/DailyChallenge/CalendarYearStaticPanel.h"
#include "daily/DailyChallenge/ChallengeCalendarController.h"
#include "daily/TouchManager/TouchManager.h"
#include "engine/text/Text.h"
#include "game/daily/DailyChallenge/CalendarTestSupport.h"
#include "game/gameplay/LevelFixture.h"
#include "screens/Pause/PauseManager.h"
#include "ui/Localization/DateTexts.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The calendar screen's controller over the shipped month grid, on 10 March 2026, in English.
class ChallengeCalendarControllerTest : public CalendarTest {
 protected:
  ChallengeCalendarControllerTest() {
    // The fixture is built for each test, but the static makes the registration happen once per
    // process. It has to come before the JSON below names the type.
    static const bool registered = [] {
      engine::Types::Register<RecordingFlow>();
      return true;
    }();
    (void)registered;
    LoadObjects(R"({"name": "Flow", "components": {"RecordingFlow": {}}})");
    Flow().Profile = std::make_shared<Profile>();
    // The challenges' flow lives on the loader's object, across scenes.
    auto& loader = engine::Object::Create("Challenges");
    loader.KeepAcrossScenes();
    loader.Add<GameFlow_Challenge>().Initialize();
    StartSounds();
  }

  // The month slides in 0.2 seconds here, so the tests that wait half a second read the screen
  // after the slide has ended.
  void Open() {
    LoadObjects(R"(
      {"name": "Calendar", "components": {"ChallengeCalendarController": {
         "StaticPanel": "/Canvas/Grid", "YearStaticPanel": "/Canvas/Label",
         "BackButton": "/Canvas/Previous", "ForwardButton": "/Canvas/Next"}}},
      {"name": "Canvas", "size": [1080, 1920], "children": [
        {"name": "Grid", "components": {"CalendarStaticPanel": {"CanvasRT": "/Canvas",
            "moveTime": 0.2, "MainCalendarPanel": "Main", "MainCalendarTransform": "Main",
            "FakeCalendarPanel": "Spare", "FakeCalendarTransform": "Spare"}},
         "children": [{"template": "calendar/Month", "name": "Main"},
                      {"template": "calendar/Month", "name": "Spare"}]},
        {"name": "Label", "components": {"CalendarYearStaticPanel": {"CanvasRT": "/Canvas",
            "MainYearText": "Main", "MainYearTransform": "Main",
            "FakeYearText": "Spare", "FakeYearTransform": "Spare"}},
         "children": [{"name": "Main", "components": {"Text": {}}},
                      {"name": "Spare", "components": {"Text": {}}}]},
        {"name": "Previous"}, {"name": "Next"}]})");
  }

  static RecordingFlow& Flow() { return At<RecordingFlow>("Flow"); }
  static ChallengeCalendarController& Screen() {
    return At<ChallengeCalendarController>("Calendar");
  }
  static std::string Label() { return At<engine::Text>("Canvas/Label/Main").text; }
  static bool Arrow(const char* name) { return At(std::string("Canvas/") + name).IsActive(); }
  /// The button of that day of the shown month.
  static DayButton& Cell(int day) {
    // This name hides the base fixture's Cell, which builds a cell from a date and a state.
    for (auto* button : At("Canvas/Grid/Main").GetAllInChildren<DayButton>()) {
      // An empty cell still holds a date, the earliest one, whose day is 1. Without the test for
      // isEmpty, a search for day 1 could return a blank cell.
      if (button->hasDay && !button->myDay.isEmpty &&
          static_cast<unsigned>(button->myDay.Date.CalendarDate().day()) ==
              static_cast<unsigned>(day))
        return *button;
    }
    // A day that is not in the shown month ends the test with this message, so no reference to a
    // wrong button is handed out.
    throw std::runtime_error("no such day");
  }
  void Won(int dayOfYear) {
    // Adds the win to the profile's history under the day of the year. The tests call it before
    // Open, or switch the marker off and on afterwards, so that the new entry is read.
    LevelProfile_Challenge entry;
    entry.CalLevelID = dayOfYear;
    entry.CalYear = 2026;
    entry.Beated = 1;
    Flow().Profile->LevelHistory_Challenge.push_back(entry);
  }
};

TEST_F(ChallengeCalendarControllerTest, OpensOnTodaysMonthAndGoesOnlyWhereTheCalendarHasMonths) {
  Open();
  EXPECT_EQ(Label(), "March 2026");
  EXPECT_TRUE(Arrow("Previous"));
  EXPECT_FALSE(Arrow("Next")) << "no month after today's";
  // Towards a month that the calendar lacks: a refusal, and nothing moves.
  Screen().MoveMonth(true);
  RunFrames();
  EXPECT_THAT(Playing(), ElementsAre("noclick"));
  // The finger moving left asks for the next month, whose arrow is hidden. Unlike MoveMonth above,
  // the swipe does not even play the refusal.
  TouchManager::OnSwipeDetected.Emit(Swipe::Left, {});
  TouchManager::OnSwipeDetected.Emit(Swipe::Up, {});
  // Long enough for a whole slide, so an unwanted one would have changed the label by now.
  RunSeconds(0.5);
  EXPECT_THAT(Playing(), IsEmpty()) << "a swipe towards a hidden arrow does nothing";
  EXPECT_EQ(Label(), "March 2026");

  // The finger moving right brings the month before.
  TouchManager::OnSwipeDetected.Emit(Swipe::Right, {});
  RunFrames();
  EXPECT_THAT(Playing(), ElementsAre("turnpage"));
  RunSeconds(0.5);
  EXPECT_EQ(Label(), "February 2026");
  EXPECT_TRUE(Arrow("Next"));
  // Days of an earlier month that were not won stay open to play.
  EXPECT_EQ(Cell(28).myState, DayStateEnum::Unlocked);
}

TEST_F(ChallengeCalendarControllerTest, TheFirstMonthHasNoWayBackAndTheYearTurnsBothWays) {
  // The clock is set before Open because the screen picks its first month from today's date. Here
  // the first month is also today's, so both arrows are hidden.
  SetNow("2021-01-20T12:00:00Z");
  Open();
  EXPECT_FALSE(Arrow("Previous")) << "January 2021 is the first month";
  EXPECT_FALSE(Arrow("Next"));
  SetNow("2022-01-05T12:00:00Z");
  Open();
  // One step back from January has to lower the year as well, and the step forward has to raise it
  // again.
  Screen().MoveMonth(false);
  RunSeconds(0.5);
  EXPECT_EQ(Label(), "December 2021");
  Screen().MoveMonth(true);
  RunSeconds(0.5);
  EXPECT_EQ(Label(), "January 2022");
}

TEST_F(ChallengeCalendarControllerTest, AWonDaySaysNoAndALockedDayOnlyItsSound) {
  Won(68);  // 9 March
  Open();
  // The won day still answers the tap with its own "cardflip", and the screen adds the refusal
  // "noclick". The matcher ignores order because Playing lists sounds by channel.
  Cell(9).Click();
  RunFrames();
  EXPECT_THAT(Playing(), testing::UnorderedElementsAre("cardflip", "noclick"));
  // 12 March lies after today, the 10th, so the day is locked and its tap gets no further than the
  // button.
  Cell(12).Click();
  RunFrames();
  EXPECT_THAT(Playing(), ElementsAre("noclick")) << "the locked sound of the shipped day";
  // No route was taken and the session still counts as new, so neither tap started a challenge.
  EXPECT_THAT(Flow().routes, IsEmpty());
  EXPECT_TRUE(At<GameFlow_Challenge>("Challenges").ChallengeSession()->NewSession);
}

TEST_F(ChallengeCalendarControllerTest, BackLeavesForTheMenuUnlessAPopUpIsOpen) {
  Open();
  Flow().OnAndroidBackButtonPress.Emit(true);
  // A full second, so that a delayed departure would show too and the empty list does not just
  // mean that the check came too early.
  RunSeconds(1);
  EXPECT_THAT(Flow().routes, IsEmpty());
  Flow().OnAndroidBackButtonPress.Emit(false);
  RunSeconds(1);
  EXPECT_THAT(Flow().routes, ElementsAre("BackToMenu false"));
}

TEST_F(ChallengeCalendarControllerTest, ADeviceDatedBefore2021ShowsAnEmptyMonthThatBackLeaves) {
  SetNow("2020-06-15T12:00:00Z");
  Open();
  EXPECT_EQ(Label(), "June 2020");
  EXPECT_FALSE(Arrow("Previous"));
  EXPECT_FALSE(Arrow("Next"));
  // The month is drawn without weeks, so every row is hidden, yet the screen is usable enough to
  // name the month and to leave.
  for (const auto& row : At("Canvas/Grid/Main/Weeks").Children()) EXPECT_FALSE(row->IsActive());
  Screen().MoveMonth(false);
  RunSeconds(0.5);
  EXPECT_EQ(Label(), "June 2020");
  Screen().GoBackToMenu();
  RunSeconds(1);
  EXPECT_THAT(Flow().routes, ElementsAre("BackToMenu false"));
}

TEST_F(ChallengeCalendarControllerTest, TheGameScreenNamesTheChallengesDay) {
  auto session = std::make_shared<LevelSession>();
  // Day 62 of 2026 is 31 + 28 + 3, the third of March.
  session->CalLevelID = 62;
  session->CalYear = 2026;
  EXPECT_EQ(CalendarTopPanel::GetTopPanelInfo(session), "March 3");
  EXPECT_EQ(PauseManager::GetTypeText(GameType::Calendar, session), "March 3")
      << "the pause screen says the same";
  // Day 60 is 31 + 29 in the leap year 2024, the last of February; in 2026 the same number would
  // be 1 March. The year therefore has to go into the conversion.
  session->CalLevelID = 60;
  session->CalYear = 2024;
  EXPECT_EQ(CalendarTopPanel::GetTopPanelInfo(session), "February 29");
  EXPECT_EQ(CalendarTopPanel::GetTopPanelInfo(nullptr), "");
}

// A month has different forms beside a day and in a heading, as in Russian "февраля" and
// "Февраль", so one cannot be made from the other by joining words. The first of the month is a
// case of its own, since French and Portuguese write it as an ordinal but not the 29th.
TEST_F(ChallengeCalendarControllerTest, DatesAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    Language language;
    std::string_view leapDay, newYear, heading, month;
  };
  const Case cases[] = {
      {Language::English, "February 29", "January 1", "February 2024", "February"},
      {Language::Spanish, "29 de febrero", "1 de enero", "Febrero de 2024", "Febrero"},
      {Language::French, "29 février", "1er janvier", "Février 2024", "Février"},
      {Language::German, "29. Februar", "1. Januar", "Februar 2024", "Februar"},
      {Language::Portuguese, "29 de fevereiro", "1º de janeiro", "Fevereiro de 2024", "Fevereiro"},
      {Language::Russian, "29 февраля", "1 января", "Февраль 2024", "Февраль"},
  };
  auto session = std::make_shared<LevelSession>();
  // A leap year, so that day 60 gives 29 February in every row.
  session->CalYear = 2024;
  for (const Case& c : cases) {
    Localization::ChangeLanguage(c.language);
    session->CalLevelID = 60;
    EXPECT_EQ(CalendarTopPanel::GetTopPanelInfo(session), c.leapDay);
    EXPECT_EQ(PauseManager::GetTypeText(GameType::Calendar, session), c.leapDay);
    session->CalLevelID = 1;
    EXPECT_EQ(CalendarTopPanel::GetTopPanelInfo(session), c.newYear);
    EXPECT_EQ(CalendarYearStaticPanel::Label(2024, 2), c.heading);
    EXPECT_EQ(DateTexts::Month(2), c.month);
  }
}

TEST_F(ChallengeCalendarControllerTest, TheMarkerShowsWhileTodaysChallengeIsStillToPlay) {
  LoadObjects(R"({"name": "Marker", "components": {"CalendarReady": {"ReadyObj": "Dot"}},
                  "children": [{"name": "Dot"}]})");
  EXPECT_TRUE(At("Marker/Dot").IsActive());
  // Day 69 is 31 + 28 + 10, today's date in 2026.
  Won(69);
  // The marker looks at the history when it becomes active, so it is switched off and on to make
  // it look again.
  At("Marker").SetActive(false);
  At("Marker").SetActive(true);
  EXPECT_FALSE(At("Marker/Dot").IsActive());
  // After midnight there is a new challenge.
  SetNow("2026-03-11T00:00:05Z");
  At("Marker").SetActive(false);
  At("Marker").SetActive(true);
  EXPECT_TRUE(At("Marker/Dot").IsActive());
}

}  // namespace
}  // namespace game
