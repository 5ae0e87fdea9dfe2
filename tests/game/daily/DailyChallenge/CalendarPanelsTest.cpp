/*
 * Checks the calendar's day buttons, its month grid and its three sliding panels on small object
 * trees written as JSON in the tests. A test fills a component through Initialize, Init or
 * Animate, lets frames pass, and reads back what a player would notice: active objects, texts,
 * colours, positions and sounds. The slide panels keep AnimationHappening as a static flag, and
 * the day button reads the month panel's flag to refuse taps, so a flag left set would reach into
 * later tests. Taps and slides need frames to run before their sounds or movement can be seen.
 */
#include <string>
#include <vector>

#include "daily/DailyChallenge/CalendarCopaStaticPanel.h"
#include "daily/DailyChallenge/CalendarPanel.h"
#include "daily/DailyChallenge/CalendarStaticPanel.h"
#include "daily/DailyChallenge/CalendarYearStaticPanel.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "game/daily/DailyChallenge/CalendarTestSupport.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using enum DayStateEnum;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// One day button with an image for each of three looks; "Plain" stands for every other state.
constexpr auto kDay = R"({"name": "Day", "components": {"DayButton": {
    "NumberText": "Number", "Sound_OK_Alias": "ok", "Sound_Locked_Alias": "locked",
    "TextColors": {"Default": "#111111", "Empty": "#00000000", "Beated": "#FFFFFF"},
    "BackColors": {"Default": "#222222", "Unlocked": "#1F9C8B"},
    "BackGrounds": {"Default": "Plain", "Unlocked": "Ring", "Beated": "Disc", "Empty": "None"}}},
  "children": [{"name": "Plain", "components": {"Image": {}}},
               {"name": "Ring", "components": {"Image": {}}},
               {"name": "Disc", "components": {"Image": {}}},
               {"name": "None", "components": {"Image": {}}},
               {"name": "Number", "components": {"Text": {}}}]})";

// The tests fill the same button again and again, so each new Initialize also has to clear away
// the look of the one before.
class DayButtonTest : public CalendarTest {
 protected:
  DayButtonTest() {
    StartSounds();
    LoadObjects(kDay);
  }
  static DayButton& Button() { return At<DayButton>("Day"); }
  /// The one background on show.
  static std::string Shown() {
    // Joins the names of all active backgrounds, so two left on together read as "PlainRing" and
    // none as an empty string. Either one fails a comparison with a single name.
    std::string shown;
    for (const char* name : {"Plain", "Ring", "Disc", "None"}) {
      if (At(std::string("Day/") + name).IsActive()) shown += name;
    }
    return shown;
  }
  static engine::Text& Number() { return At<engine::Text>("Day/Number"); }
};

// Each of the three tables falls back on its own. Beated has a text colour and a background of its
// own but no back colour, so it shows Disc with white text on the default #222222. LockedAhead is
// in none of the tables and takes the default from all three.
TEST_F(DayButtonTest, EachStateHasItsOwnLookAndAMissingOneTakesTheDefault) {
  struct Case {
    DayStateEnum state;
    bool current;
    const char* shown;
    const char* numberColor;
    const char* backColor;
  };
  for (const Case& c : std::vector<Case>{
           {Unlocked, false, "Ring", "#111111", "#1F9C8B"},
           {Beated, false, "Disc", "#FFFFFF", "#222222"},
           {LockedAhead, false, "Plain", "#111111", "#222222"},
           {Empty, false, "None", "#00000000", "#222222"},
           // The challenge under way is drawn Selected, which this table lacks.
           {Unlocked, true, "Plain", "#111111", "#222222"},
       }) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Button().Initialize(Cell(Day(2026, 3, 9), c.state), c.current, {});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Number().color, *engine::Color::FromHex(c.numberColor));
    // The path is built from the expected name, so this reads the tint of the background that
    // should be on show. The tints of the hidden ones are not looked at.
    EXPECT_EQ(At<engine::Image>(std::string("Day/") + c.shown).color,
              *engine::Color::FromHex(c.backColor));
    EXPECT_EQ(Button().myState, c.state) << "Selected is only drawn";
  }
  // The last row of the table was again for 9 March, and the day is written without a leading
  // zero.
  EXPECT_EQ(Number().text, "9");
  // The cell carries a real date even though it is blank. The "1" does not show on screen in the
  // Empty look, because that look's text colour #00000000 has zero alpha.
  Button().Initialize(CalendarDay_Week(), false, {});
  EXPECT_EQ(Number().text, "1") << "an empty cell holds the earliest date";
}

// The state picks the sound and decides on the call separately: both locked states are heard but
// call nothing, while Empty and Default do neither.
TEST_F(DayButtonTest, ATapPlaysTheStatesSoundAndOnlyOpenAndWonDaysCallTheAction) {
  // Lives outside the loop because the action holds it by reference. It is cleared for each case,
  // so the size counts the calls of one tap.
  std::vector<DateTime> called;
  const auto action = [&](const CalendarDay_Week& day) { called.push_back(day.Date); };
  struct Case {
    DayStateEnum state;
    std::vector<std::string> sounds;
    bool calls;
  };
  for (const Case& c : std::vector<Case>{{Unlocked, {"ok"}, true},
                                         {Beated, {"ok"}, true},
                                         {LockedAhead, {"locked"}, false},
                                         {LockedBehind, {"locked"}, false},
                                         {Empty, {}, false},
                                         {Default, {}, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    called.clear();
    Button().Initialize(Cell(Day(2026, 3, 9), c.state), false, action);
    Button().Click();
    RunFrames();
    // Playing also stops what it finds, so the next case starts in silence and hears its own tap
    // alone.
    EXPECT_EQ(Playing(), c.sounds);
    EXPECT_EQ(called.size(), c.calls ? 1u : 0u);
  }
}

TEST_F(DayButtonTest, ADayWithoutAnActionOrDuringASlideTakesNoTap) {
  // The rows that only show the days have no action; a tap on one must not call an empty one.
  Button().Initialize(Cell(Day(2026, 3, 9), Unlocked), false, {});
  Button().Click();
  RunFrames();
  EXPECT_THAT(Playing(), ElementsAre("ok"));

  int calls = 0;
  Button().Initialize(Cell(Day(2026, 3, 9), Unlocked), false, [&](auto&) { ++calls; });
  // Set by hand in place of a real slide. The button looks at the static flag, so no panel has to
  // exist here.
  CalendarStaticPanel::AnimationHappening = true;
  Button().Click();
  RunFrames();
  // The "ok" of the first tap was stopped when Playing read it above, so silence here means that
  // this tap was refused before its sound, not just before its action.
  EXPECT_THAT(Playing(), IsEmpty());
  // The flag is static and would outlast this test, so it has to be cleared here and not merely
  // left to the fixture.
  CalendarStaticPanel::AnimationHappening = false;
  // No frame is run between this tap and the count, so the action has to be called within Click
  // itself.
  Button().Click();
  EXPECT_EQ(calls, 1);
}

// The button compares the tapped cell's date with its own. The same date draws it Selected, and
// another date puts back the look of its own state, here Ring for Unlocked, so at most one date
// stays highlighted.
TEST_F(DayButtonTest, AnotherCellsTapHighlightsTheSameDateOnly) {
  Button().Initialize(Cell(Day(2026, 3, 9), Unlocked), false, {});
  Button().OnClickRecievedFromOtherInstances(Cell(Day(2026, 3, 9), Unlocked));
  EXPECT_EQ(Shown(), "Plain") << "Selected, which falls back to the default";
  Button().OnClickRecievedFromOtherInstances(Cell(Day(2026, 3, 10), Unlocked));
  EXPECT_EQ(Shown(), "Ring");
}

/// A month grid of three rows of two-day buttons, and a header of seven letters.
class CalendarPanelTest : public CalendarTest {
 protected:
  // Builds the JSON in pieces: three rows W0 to W2 with buttons A and B, then header texts D1 to
  // D7, then the month around them. The buttons have no colour or background tables, so these
  // tests go by number texts and active rows.
  CalendarPanelTest() {
    std::string rows;
    for (int r = 0; r < 3; ++r) {
      if (r) rows += ",";
      rows += R"({"name": "W)" + std::to_string(r) +
              R"(", "components": {"WeekPanel": {"Buttons": ["A", "B"]}}, "children": [
                 {"name": "A", "components": {"DayButton": {"NumberText": "N"}},
                  "children": [{"name": "N", "components": {"Text": {}}}]},
                 {"name": "B", "components": {"DayButton": {"NumberText": "N"}},
                  "children": [{"name": "N", "components": {"Text": {}}}]}]})";
    }
    std::string header;
    for (int d = 1; d <= 7; ++d) {
      if (d > 1) header += ",";
      header += R"({"name": "D)" + std::to_string(d) + R"(", "components": {"Text": {}}})";
    }
    LoadObjects(R"({"name": "Month", "components": {"CalendarPanel": {"MonthText": "Title",
        "WeekPanels": ["Rows/W0", "Rows/W1", "Rows/W2"], "SundayTransform": "Header/D7",
        "DaysText": ["Header/D1", "Header/D2", "Header/D3", "Header/D4", "Header/D5",
                     "Header/D6", "Header/D7"]}},
      "children": [{"name": "Title", "components": {"Text": {}}},
                   {"name": "Header", "children": [)" +
                header + R"(]}, {"name": "Rows", "children": [)" + rows + "]}]}");
  }
  static CalendarPanel& Panel() { return At<CalendarPanel>("Month"); }
  // The days are consecutive and in March 2026 whatever month the panel is told to draw.
  // TwoDays(9) gives 9 and 10 March, both Unlocked.
  static CalendarWeek TwoDays(int first) {
    CalendarWeek week;
    for (int i = 0; i < 2; ++i) week.Days.push_back(Cell(Day(2026, 3, first + i), Unlocked));
    return week;
  }
  static std::vector<bool> RowsShown() {
    std::vector<bool> shown;
    for (int r = 0; r < 3; ++r) shown.push_back(At("Month/Rows/W" + std::to_string(r)).IsActive());
    return shown;
  }
  // Reads the header in the order of its children and not by the names D1 to D7, so a Sunday
  // object that is moved to the front is read first.
  static std::string Letters() {
    std::string letters;
    for (const auto& child : At("Month/Header").Children())
      letters += child->Get<engine::Text>()->text;
    return letters;
  }
};

TEST_F(CalendarPanelTest, DrawsTheMonthsWeeksAndHidesTheRowsItDoesNotNeed) {
  // Two weeks for three rows, so the last row has to go. Neither a session nor an action is needed
  // to draw a month.
  Panel().Initialize(nullptr, 3, {TwoDays(2), TwoDays(9)}, {}, false);
  EXPECT_EQ(At<engine::Text>("Month/Title").text, "March");
  EXPECT_THAT(RowsShown(), ElementsAre(true, true, false));
  // Row W1 holds the second week, 9 and 10 March, and button B its second day.
  EXPECT_EQ(At<engine::Text>("Month/Rows/W1/B/N").text, "10");
  // A month before 2021 has no weeks: nothing shows, and nothing is wrong.
  Panel().Initialize(nullptr, 12, {}, {}, false);
  EXPECT_THAT(RowsShown(), ElementsAre(false, false, false));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// Four weeks meet three rows, and the first week brings three days for two buttons. What is over
// is dropped from the end: the last row ends on 17, from the week of the 16th, and the week of the
// 23rd is not drawn. Both problems are logged, the row's own before the month's.
TEST_F(CalendarPanelTest, TooManyWeeksOrDaysDrawWhatFitsAndAreReported) {
  CalendarWeek three = TwoDays(2);
  three.Days.push_back(Cell(Day(2026, 3, 4), Unlocked));
  Panel().Initialize(nullptr, 3, {three, TwoDays(9), TwoDays(16), TwoDays(23)}, {}, false);
  EXPECT_THAT(RowsShown(), ElementsAre(true, true, true));
  EXPECT_EQ(At<engine::Text>("Month/Rows/W2/B/N").text, "17");
  EXPECT_THAT(TakeLog(),
              ElementsAre(testing::HasSubstr("Not enough DayButtons"),
                          testing::HasSubstr("Not enough WeekPanels, or too many weeks")));
}

TEST_F(CalendarPanelTest, TheHeaderStartsOnSundayOnlyForTheUSWeek) {
  Panel().Initialize(nullptr, 3, {}, {}, true);
  EXPECT_EQ(Letters(), "SMTWTFS");
  // Follows a US header on the same panel, so Sunday has to go back to the end and not just stay
  // where the last call put it.
  Panel().Initialize(nullptr, 3, {}, {}, false);
  EXPECT_EQ(Letters(), "MTWTFSS");
  Localization::ChangeLanguage(Language::Russian);
  Panel().Initialize(nullptr, 3, {}, {}, false);
  // Each of these letters takes two bytes in UTF-8, so cutting the day names after one byte would
  // leave broken text.
  EXPECT_EQ(Letters(), "ПВСЧПСВ") << "one letter, not one byte";
  EXPECT_EQ(At<engine::Text>("Month/Title").text, "Март");
}

// The mark is worked out in Initialize from the session's day, year, language and NewSession flag,
// so the month is drawn again after each change.
TEST_F(CalendarPanelTest, MarksTheChallengeUnderWayOnlyInTheLanguageItWasMadeIn) {
  auto session = std::make_shared<LevelSession>();
  session->NewSession = false;
  // The number is the day of the year: 31 days of January, 28 of February and 10 of March make 69
  // in 2026.
  session->CalLevelID = 69;  // 10 March
  session->CalYear = 2026;
  session->puzzle = std::make_shared<Puzzle>();
  // The result is dropped because the call is made for its effect on the puzzle's language, so it
  // has to come before the change to German.
  session->puzzle->OriginalLang();  // made in English, the language shown now
  Panel().Initialize(session, 3, {TwoDays(9)}, {}, false);
  EXPECT_FALSE(At<DayButton>("Month/Rows/W0/A")._currentChallenge);
  EXPECT_TRUE(At<DayButton>("Month/Rows/W0/B")._currentChallenge);
  Localization::ChangeLanguage(Language::German);
  Panel().Initialize(session, 3, {TwoDays(9)}, {}, false);
  EXPECT_FALSE(At<DayButton>("Month/Rows/W0/B")._currentChallenge);
  // English again, so that NewSession alone can explain the missing mark below.
  Localization::ChangeLanguage(Language::English);
  session->NewSession = true;
  Panel().Initialize(session, 3, {TwoDays(9)}, {}, false);
  EXPECT_FALSE(At<DayButton>("Month/Rows/W0/B")._currentChallenge) << "nothing is under way";
}

/// The three slide panels on a canvas 1000 wide, each with a main and a spare element.
class SlideTest : public CalendarTest {
 protected:
  // Each panel gets its own timing: the month takes half a second in a straight line, the label no
  // time at all, and the cup follows a curve that rises to 1.5 halfway. The month's title path "."
  // points to the panel's own object, which is why the tests read the title from Main and Spare
  // directly.
  SlideTest() {
    LoadObjects(R"({"name": "Canvas", "size": [1000, 1800], "children": [
      {"name": "Grid", "components": {"CalendarStaticPanel": {"CanvasRT": "/Canvas",
          "moveTime": 0.5, "curve": "linear",
          "MainCalendarPanel": "Main", "MainCalendarTransform": "Main",
          "FakeCalendarPanel": "Spare", "FakeCalendarTransform": "Spare"}},
       "children": [{"name": "Main", "components": {"CalendarPanel": {"MonthText": "."}, "Text": {}}},
                    {"name": "Spare", "components": {"CalendarPanel": {"MonthText": "."}, "Text": {}}}]},
      {"name": "Label", "components": {"CalendarYearStaticPanel": {"CanvasRT": "/Canvas",
          "moveTime": 0, "MainYearText": "Main", "MainYearTransform": "Main",
          "FakeYearText": "Spare", "FakeYearTransform": "Spare"}},
       "children": [{"name": "Main", "components": {"Text": {}}},
                    {"name": "Spare", "components": {"Text": {}}}]},
      {"name": "Cup", "components": {"CalendarCopaStaticPanel": {"CanvasRT": "/Canvas",
          "moveTime": 0.5, "curve": [[0, 0], [0.5, 1.5], [1, 1]],
          "MainCopaPanel": "Main", "MainCopaTransform": "Main",
          "FakeCopaPanel": "Spare", "FakeCopaTransform": "Spare"}},
       "children": [{"name": "Main", "components": {"CopaPanel": {}}},
                    {"name": "Spare", "components": {"CopaPanel": {}}}]}]})");
  }
  // Zero is the resting place, and 1000 either way is one canvas width aside.
  static float X(const std::string& path) { return At(path).transform.position.x; }
  static std::string Text(const std::string& path) { return At<engine::Text>(path).text; }
};

TEST_F(SlideTest, TheSpareHidesAtStartAndTheNewMonthComesInFromItsSide) {
  EXPECT_FALSE(At("Canvas/Grid/Spare").IsActive());
  EXPECT_FALSE(At("Canvas/Label/Spare").IsActive());
  At<CalendarStaticPanel>("Canvas/Grid").Animate(true, nullptr, 4, {}, {}, false);
  EXPECT_TRUE(CalendarStaticPanel::AnimationHappening);
  EXPECT_EQ(Text("Canvas/Grid/Spare"), "April") << "drawn before it moves";
  RunFrames();
  EXPECT_TRUE(At("Canvas/Grid/Spare").IsActive());
  EXPECT_GT(X("Canvas/Grid/Spare"), 0);
  EXPECT_LT(X("Canvas/Grid/Main"), 0) << "forward: the old month leaves to the left";
  // A second slide while one runs changes nothing.
  At<CalendarStaticPanel>("Canvas/Grid").Animate(false, nullptr, 2, {}, {}, false);
  EXPECT_EQ(Text("Canvas/Grid/Spare"), "April");
  // A little longer than the half second of the slide, so its last step has run too.
  RunSeconds(0.6);
  EXPECT_FALSE(CalendarStaticPanel::AnimationHappening);
  // The two elements do not swap roles. At the end Main takes over the new month and returns to
  // zero, and the spare hides until the next slide.
  EXPECT_EQ(Text("Canvas/Grid/Main"), "April");
  EXPECT_FLOAT_EQ(X("Canvas/Grid/Main"), 0);
  EXPECT_FALSE(At("Canvas/Grid/Spare").IsActive());
}

TEST_F(SlideTest, WithNoTimeTheLabelEndsInTheNextFrame) {
  auto& label = At<CalendarYearStaticPanel>("Canvas/Label");
  label.Init(2026, 3);
  EXPECT_EQ(Text("Canvas/Label/Main"), "March 2026");
  label.Animate(false, 2026, 2);
  // The new month is written on the spare at once, while Main keeps the old text until the slide
  // ends.
  EXPECT_EQ(Text("Canvas/Label/Spare"), "February 2026");
  // The slide's first step runs at once.
  EXPECT_FLOAT_EQ(X("Canvas/Label/Main"), 1000) << "backward: it leaves to the right";
  EXPECT_FLOAT_EQ(X("Canvas/Label/Spare"), 0);
  // Even a slide without duration stays under way until the next frame, where its end copies the
  // text to Main and drops the flag.
  EXPECT_TRUE(CalendarYearStaticPanel::AnimationHappening);
  RunFrames();
  EXPECT_FALSE(CalendarYearStaticPanel::AnimationHappening);
  EXPECT_EQ(Text("Canvas/Label/Main"), "February 2026");
  Localization::ChangeLanguage(Language::Spanish);
  EXPECT_EQ(Text("Canvas/Label/Main"), "Febrero de 2026")
      << "the label follows the language at once";
}

TEST_F(SlideTest, AnOvershootingCurveGoesPastTheEndAndStillEndsExactly) {
  auto& cup = At<CalendarCopaStaticPanel>("Canvas/Cup");
  // CalendarMonth takes the month first and the year second, the other way round from the label's
  // Init and Animate.
  cup.Init(CalendarMonth(3, 2026));
  EXPECT_FALSE(At("Canvas/Cup/Spare").IsActive());
  cup.Animate(true, CalendarMonth(4, 2026));
  float furthest = 0;
  // The limit of 40 frames keeps a slide that never ends from hanging the test; the check of the
  // flag after the loop then fails instead.
  for (int frame = 0; frame < 40 && CalendarCopaStaticPanel::AnimationHappening; ++frame) {
    RunFrames();
    furthest = std::min(furthest, X("Canvas/Cup/Main"));
  }
  // At its peak the curve takes the old cup about 1.5 times the width to the left, near -1500. If
  // the curve were cut off at 1, the cup would stop at -1000 and this would fail.
  EXPECT_LT(furthest, -1000);
  EXPECT_FALSE(CalendarCopaStaticPanel::AnimationHappening);
  EXPECT_FLOAT_EQ(X("Canvas/Cup/Main"), 0);
  // A hidden cup does not slide.
  At("Canvas/Cup").SetActive(false);
  cup.Animate(true, CalendarMonth(5, 2026));
  EXPECT_FALSE(CalendarCopaStaticPanel::AnimationHappening);
}

// The flags are static and outlive the objects, so a slide cut short has to clear them itself. If
// the month's flag stayed set, the day buttons would refuse each tap and the month would take no
// further slide.
TEST_F(SlideTest, LeavingDuringASlideClearsItsFlagSoTheNextCalendarWorks) {
  At<CalendarStaticPanel>("Canvas/Grid").Animate(true, nullptr, 4, {}, {}, false);
  At<CalendarYearStaticPanel>("Canvas/Label").Animate(true, 2026, 4);
  RunFrames();
  // Makes sure that the month is still sliding; without this the checks after leaving would prove
  // nothing.
  ASSERT_TRUE(CalendarStaticPanel::AnimationHappening);
  At("Canvas").SetActive(false);
  EXPECT_FALSE(CalendarStaticPanel::AnimationHappening);
  EXPECT_FALSE(CalendarYearStaticPanel::AnimationHappening);
  // Coming back must also undo the half-done movement, with Main at rest and the spare hidden,
  // before a new slide can run through to February.
  At("Canvas").SetActive(true);
  EXPECT_FLOAT_EQ(X("Canvas/Grid/Main"), 0);
  EXPECT_FALSE(At("Canvas/Grid/Spare").IsActive());
  At<CalendarStaticPanel>("Canvas/Grid").Animate(false, nullptr, 2, {}, {}, false);
  RunSeconds(0.6);
  EXPECT_EQ(Text("Canvas/Grid/Main"), "February");
}

}  // namespace
}  // namespace game
