/*
 * Checks how an icon is pressed, dragged and dropped over the grid, and how a drag ends when it is
 * refused, cancelled or mixed with a second finger. The constructor loads two icons and hooks
 * their callbacks to shared lists, and the tests send pointer events to the icons directly and
 * compare those lists. The drag itself is static state shared by the icons: whether one is
 * running, which icon it moves and how many touches are down. The cell under the finger comes from
 * Letter::HoveringOver, which the tests set by hand.
 */
#include <optional>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/PowerUps/DragDropGrid.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Two icons over a level in play: "Bar/Icon", which goes under "Over" while dragged, and "Other".
class DragDropGridTest : public PowerUpsFixture {
 protected:
  // What one callback received. The cell is empty when the finger is over no letter.
  struct Report {
    std::optional<IntVector> cell;
    engine::Vec2 point;
  };

  // Only Bar/Icon has a parent to move to and a place to return to. Rest is a sibling at the same
  // position, so it still marks the spot while the icon is away.
  DragDropGridTest() {
    StartLevel(R"(
      {"name": "Bar", "children": [
        {"name": "Icon", "position": [1.5, -2], "components": {
           "Image": {"catchesPointer": true},
           "DragDropGrid": {"myGraphic": ".", "MovedRT": ".", "ReparentRT": "/Over",
                            "OriginalPosRT": "/Bar/Rest"}}},
        {"name": "Rest", "position": [1.5, -2]}]},
      {"name": "Other", "components": {"Image": {"catchesPointer": true},
                                       "DragDropGrid": {"myGraphic": ".", "MovedRT": "."}}},
      {"name": "Over"},
      {"name": "Cell"})");
    // The pointer is taken before any drag, because the path Bar/Icon no longer leads to the icon
    // once it sits under Over.
    icon_ = &At<DragDropGrid>("Bar/Icon");
    // Both icons write to the same lists, so an entry does not tell which icon sent it; the tests
    // rely on the counts.
    for (DragDropGrid* icon : {&Icon(), &Other()}) {
      icon->OnUpdateOverGrid = [this](std::optional<IntVector> cell, engine::Vec2 point) {
        updates.push_back({cell, point});
      };
      icon->OnDropOverGrid = [this](std::optional<IntVector> cell, engine::Vec2 point) {
        drops.push_back({cell, point});
      };
      icon->OnCheckFailed = [this](bool failed) { refusals.push_back(failed); };
    }
    letter = &At("Cell").Add<Letter>();
    // The cell that updates and drops should report while this letter is hovered.
    letter->myPosition = {4, 2};
  }

  /// It moves in the tree while dragged.
  DragDropGrid& Icon() { return *icon_; }
  engine::Object& IconObject() { return icon_->Owner(); }
  static DragDropGrid& Other() { return At<DragDropGrid>("Other"); }
  static engine::PointerEvent Event(engine::PointerButton button = engine::PointerButton::Primary) {
    engine::PointerEvent event;
    event.button = button;
    return event;
  }
  /// Moves the finger and lets a frame see it.
  void Point(engine::Vec2 screen) {
    engine::Input::MovePointer(screen);
    RunFrames(1);
  }
  // A drag changes the parent, the pointer catching and the position, so all three have to be
  // back. An icon that stayed deaf to the pointer could not be dragged again.
  bool AtRest() {
    return IconObject().Parent() == &At("Bar") &&
           IconObject().Get<engine::Image>()->catchesPointer &&
           (IconObject().transform.WorldPosition() - At("Bar/Rest").transform.WorldPosition())
                   .Length() < 1e-4f;
  }

  DragDropGrid* icon_ = nullptr;
  Letter* letter = nullptr;
  std::vector<Report> updates;
  std::vector<Report> drops;
  std::vector<bool> refusals;
};

TEST_F(DragDropGridTest, ARefusedPressSaysWhyAndTheCheckRunsEvenWhenTimeStandsStill) {
  int checks = 0;
  Icon().MoneyCheker = [&] {
    ++checks;
    return false;
  };
  PauseTime();
  // The check is called even though the paused time already refuses the press. The refusal then
  // reports false, and true is kept for a check that failed while time runs.
  Icon().OnPointerDown(Event());
  Controller().myTM->Timer_UnPause();
  Icon().OnPointerDown(Event());
  EXPECT_EQ(checks, 2);
  EXPECT_THAT(refusals, ElementsAre(false, true));
  EXPECT_FALSE(DragDropGrid::dragging);
  EXPECT_TRUE(AtRest());
}

TEST_F(DragDropGridTest, ADragFollowsTheFingerAndADropTellsTheCellUnderIt) {
  Icon().OnPointerDown(Event());
  EXPECT_TRUE(DragDropGrid::dragging);
  EXPECT_EQ(DragDropGrid::draggedItem, &Icon());
  // The letters under the icon hear the finger, and the icon lies above the board.
  EXPECT_FALSE(IconObject().Get<engine::Image>()->catchesPointer);
  EXPECT_EQ(IconObject().Parent(), &At("Over"));

  Letter::HoveringOver = *letter;
  Point({200, 300});
  const engine::Vec2 finger = engine::Screen::ScreenToWorld({200, 300});
  // The list has to hold something before back() is called on it, as back() on an empty vector is
  // undefined.
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.back().cell, (IntVector{4, 2}));
  EXPECT_LT((updates.back().point - finger).Length(), 1e-4f);
  EXPECT_LT((IconObject().transform.WorldPosition() - finger).Length(), 1e-4f);

  // Off the board, the release drops on no cell.
  Letter::HoveringOver = {};
  Point({20, 30});
  Icon().OnPointerUp(Event());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].cell, std::nullopt);
  EXPECT_FALSE(DragDropGrid::dragging);
  EXPECT_TRUE(AtRest());
}

TEST_F(DragDropGridTest, ASecondPressCountsButDragsNothing) {
  Icon().OnPointerDown(Event());
  // The second press raises the shared touch count to 2 but does not take over the drag from the
  // first icon.
  Other().OnPointerDown(Event());
  EXPECT_EQ(DragDropGrid::amountOfTouches(), 2);
  EXPECT_EQ(DragDropGrid::draggedItem, &Icon());
  // One touch is still down, so this release neither ends the drag nor drops anything.
  Other().OnPointerUp(Event());
  EXPECT_TRUE(DragDropGrid::dragging);
  EXPECT_TRUE(drops.empty());
  Letter::HoveringOver = *letter;
  // No frame runs after the hovered letter is set, so the drop reads the cell at the moment of
  // release and not from the last update.
  Icon().OnPointerUp(Event());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].cell, (IntVector{4, 2}));
  EXPECT_TRUE(AtRest());
}

TEST_F(DragDropGridTest, PressesThatWouldStrandTheIconEndTheDragInstead) {
  // Another mouse button neither drags nor counts.
  Icon().OnPointerDown(Event(engine::PointerButton::Secondary));
  EXPECT_FALSE(DragDropGrid::dragging);
  // The release of the other button has to be ignored as well, or the count would no longer match
  // the touches.
  Icon().OnPointerUp(Event(engine::PointerButton::Secondary));
  EXPECT_TRUE(AtRest());

  // The dragging finger lifts first: the last release cancels the drag, with no drop.
  Icon().OnPointerDown(Event());
  Other().OnPointerDown(Event());
  // The other finger is still down, so the dragging icon's own release leaves the drag running.
  Icon().OnPointerUp(Event());
  EXPECT_TRUE(DragDropGrid::dragging);
  // Cleared so that the single update found below belongs to the cancel.
  updates.clear();
  Other().OnPointerUp(Event());
  EXPECT_FALSE(DragDropGrid::dragging);
  EXPECT_FALSE(DragDropGrid::draggedItem);
  EXPECT_TRUE(drops.empty());
  ASSERT_EQ(updates.size(), 1u);
  // The empty cell tells the listener to take its preview away, since no drop will follow.
  EXPECT_EQ(updates[0].cell, std::nullopt);
  EXPECT_TRUE(AtRest());
}

TEST_F(DragDropGridTest, PausingTheTimeCancelsTheDragWithoutADrop) {
  Icon().OnPointerDown(Event());
  Letter::HoveringOver = *letter;
  RunFrames(2);
  updates.clear();
  // No frame runs between the pause and the checks, so the cancel happens within the pause itself.
  PauseTime();
  EXPECT_FALSE(DragDropGrid::dragging);
  EXPECT_TRUE(AtRest());
  // Each icon hides what it previews.
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0].cell, std::nullopt);
  // The finger lifts after the drag was cancelled. That late release must not drop anything or
  // take the touch count below zero.
  Icon().OnPointerUp(Event());
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(DragDropGrid::amountOfTouches(), 0);
}

}  // namespace
}  // namespace game
