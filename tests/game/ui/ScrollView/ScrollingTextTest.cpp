#include "engine/scenes/Types.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/ScrollView/ScrollingTextManager.h"

namespace game {
namespace {

using engine::Vec2;
using testing::IsEmpty;

/// A board whose letters are objects named by their cells.
class PlainBoard final : public GridManager {
 public:
  engine::Object* GiveMeLetterAt(int x, int y) override {
    return Owner().Find(std::to_string(x) + "," + std::to_string(y));
  }
};

/// A canvas with a floating text, a timer, and a board of one row of cells 175 apart, one world
/// unit each, that starts at the left edge of the screen.
constexpr auto kScene = R"({
  "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
  "children": [
    {
      "name": "Texts", "anchor": "fill",
      "components": {
        "ScrollingTextManager": {
          "TimerPosition": "#Timer", "gridManagerI": "#Board", "myCanvasRT": "..",
          "originalTime": "#Floating", "timeParent": "#Texts",
          "originalHidden": "#Floating", "HiddenParent": "#Texts",
          "originalAwesome": "#Floating", "AwesomeParent": "#Texts",
          "AwesomeReferencePositionInit": "#Timer", "AwesomeReferencePositionEnd": "#Board/3,0"
        }
      },
      "children": [{
        "name": "Floating", "active": false, "size": [300, 80],
        "components": {
          "Text": { "text": "Well done" },
          "ScrollingText": { "text": ".", "curve_X": "linear", "curve_Y": "linear" }
        }
      }]
    },
    { "name": "Timer", "anchor": "top", "position": [0, -100] },
    {
      "name": "Board", "anchor": "left", "components": { "PlainBoard": {} },
      "children": [
        { "name": "0,0", "position": [0, 0] }, { "name": "1,0", "position": [175, 0] },
        { "name": "2,0", "position": [350, 0] }, { "name": "3,0", "position": [525, 0] }
      ]
    }
  ]
})";

class ScrollingTextTest : public GameTest {
 protected:
  ScrollingTextTest() {
    engine::Types::Register<PlainBoard>();
    LoadObjects(kScene);
  }

  static ScrollingTextManager& Manager() { return At<ScrollingTextManager>("Canvas/Texts"); }
  /// A copy of the template, which itself stays put away.
  static ScrollingText& Flier() { return *Manager().GiveMeTime(); }
  static Vec2 Where(ScrollingText& text) { return text.Owner().transform.WorldPosition(); }
};

TEST_F(ScrollingTextTest, AFlightLandsOnItsTargetCallsBackOnceAndPutsTheTextAway) {
  ScrollingText& text = Flier();
  int almost = 0;
  int landed = 0;
  text.Animate(
      "", {0, 0}, {2, 4}, 1, "", 0, [&] { ++almost; }, [&] { ++landed; });
  EXPECT_EQ(text.text->text, "Well done");  // An empty text keeps the one it had.
  RunSeconds(0.5);
  EXPECT_NEAR(Where(text).x, 1, 0.05);
  EXPECT_NEAR(Where(text).y, 2, 0.05);
  EXPECT_EQ(landed, 0);
  RunSeconds(0.6);
  EXPECT_EQ(almost, 1);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(Where(text), (Vec2{2, 4}));
  EXPECT_EQ(text.text->color.a, 0);
  EXPECT_FALSE(text.Owner().IsActive());
}

TEST_F(ScrollingTextTest, ANewFlightEndsTheOldOneWithoutItsCallback) {
  ScrollingText& text = Flier();
  std::vector<std::string> landed;
  text.Animate("one", {0, 0}, 1, {1, 0}, 1, "", 0, {}, [&] { landed.push_back("one"); });
  RunSeconds(0.5);
  text.Animate("two", {0, 0}, 1, {0, 1}, 0, "", 0, {}, [&] { landed.push_back("two"); });
  RunFrames(2);  // A flight of no time lands in the next frame.
  EXPECT_EQ(text.text->text, "two");
  EXPECT_EQ(landed, std::vector<std::string>{"two"});
  EXPECT_EQ(Where(text), (Vec2{0, 1}));
}

TEST_F(ScrollingTextTest, AddedTimeRisesFromTheTimerOnceHoweverOftenTheManagerWasEnabled) {
  Manager().SetEnabled(false);
  Manager().SetEnabled(true);
  GEvent_Data_PlustTimeApplied added;
  added.AmountOfTime = 15;
  added.FireEvent();
  ASSERT_EQ(Manager().timePool.size(), 1u);
  ScrollingText& text = *Manager().timePool[0];
  EXPECT_EQ(text.text->text, "+15s");
  const Vec2 timer = At("Canvas/Timer").transform.WorldPosition();
  RunSeconds(2.1);
  EXPECT_NEAR(Where(text).y, timer.y + 2.1f, 1e-4);
  EXPECT_FALSE(text.Owner().IsActive());
  // Given back, it serves the next.
  EXPECT_EQ(&Flier(), &text);
}

TEST_F(ScrollingTextTest, PraiseFliesBetweenItsMarksAndLingersBeforeItIsGivenBack) {
  Manager().originalAwesome->autoDeactivate = false;
  Manager().Launch_Awesome({});
  ASSERT_EQ(Manager().awesomePool.size(), 1u);
  ScrollingText& praise = *Manager().awesomePool[0];
  EXPECT_EQ(praise.text->text, "Well done");
  RunSeconds(2.55);
  EXPECT_EQ(Where(praise), At("Canvas/Board/3,0").transform.WorldPosition());
  RunSeconds(0.7);
  EXPECT_TRUE(praise.Owner().IsActive());
  RunSeconds(0.15);
  EXPECT_FALSE(praise.Owner().IsActive());
}

TEST_F(ScrollingTextTest, AHiddenWordsTextStartsAtItsMiddleWithinTheScreen) {
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  RunFrames();
  const auto launch = [](int length) {
    GEvent_Data_WordWritten found;
    found.Word = game::Word({0, 0}, {length - 1, 0});
    found.Word.value = std::string(length, 'A');
    Manager().Launch_Hidden(found);
    return Where(*Manager().hiddenPool.back());
  };
  // Four letters: between the second and the third.
  EXPECT_NEAR(launch(4).x, At("Canvas/Board/1,0").transform.WorldPosition().x + 0.5f, 1e-3);
  // One letter, at the left edge: nearer to it than half the text, so the text moves in.
  const float leftEdge = engine::Screen::ScreenToWorld({0, 0}).x;
  EXPECT_NEAR(launch(1).x, leftEdge + 150 / 175.0f, 1e-3);
  EXPECT_EQ(Manager().hiddenPool.back()->text->text,
            Localization::Translate("<HIDDEN_WORD_FOUND>"));
  // A word off the board shows nothing.
  GEvent_Data_WordWritten lost;
  lost.Word = game::Word({9, 9}, {9, 9});
  lost.Word.value = "A";
  Manager().Launch_Hidden(lost);
  EXPECT_EQ(Manager().hiddenPool.size(), 2u);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace game
