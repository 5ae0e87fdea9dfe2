/*
 * Checks the bomb power-up on a live board: which square of cells a finger position selects, where
 * the preview sits, what a drop costs and how the preview gets its size. Start builds the level
 * with a button object and a preview object, and it has to run before the other helpers, which
 * look things up in that level. The geometry tests build the grid position directly, while the
 * drop test drives the button and the global events and reads back the stock, the order of events
 * and the preview's visibility.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/Screen.h"
#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/PowerUps/BombButton.h"
#include "gameplay/PowerUps/BombPreviewManager.h"

namespace game {
namespace {

using Cardinal = BombPreviewManager::CardinalGridPosition;
using testing::ElementsAre;

class BombTest : public PowerUpsFixture {
 protected:
  void Start(int size) {
    StartLevel(std::string(kBoard) + R"(,
      {"name": "Bomb", "components": {
         "Animator": {"machine": )" +
                   kButtonMachine + R"(},
         "Image": {"catchesPointer": true}, "DragDropGrid": {"myGraphic": ".", "MovedRT": "."},
         "BombButton": {"myDrag": ".", "TemplateAnim": "."}}},
      {"name": "Preview", "components": {
         "BombPreviewManager": {"PreviewGO": "Square", "PreviewRT": "Square",
                                "MainGridRT": "/Canvas/Area/Board/Card/Cells",
                                "GridManager": "/Canvas/Area/Board"}},
       "children": [{"name": "Square"}]})",
               size);
  }
  static BombButton& Button() { return At<BombButton>("Bomb"); }
  static bool Shown() { return At("Preview/Square").IsActive(); }
  /// A point just beside the centre of a cell, towards (dx, dy) in world space.
  static engine::Vec2 Beside(int x, int y, float dx, float dy) {
    // The offset only gives the finger a side of the centre to lean to; how far it leans is not
    // under test.
    return WorldOf(x, y) + engine::Vec2{dx, dy} * 0.01f;
  }
  /// The columns and rows that a drop at the point covers: left, right, top, bottom.
  static std::vector<int> Area(int x, int y, engine::Vec2 finger) {
    // The area is four cells wide and the board's side comes from the puzzle, so the same helper
    // serves a board of any size given to Start.
    const Cardinal area({x, y}, Flow().CurrentSession->puzzle->max.X, &Board(), 4, finger);
    return {area.Left.X, area.Right.X, area.Top.Y, area.Bottom.Y};
  }
};

TEST_F(BombTest, TheAreaReachesFurtherTowardsTheFingerAndStaysOnTheBoard) {
  Start(10);
  // Four columns around column 0 would start left of the board, so the area is moved, not cut: it
  // still covers four, 0 to 3. At cell 9 it ends at 9 and starts at 6.
  EXPECT_THAT(Area(0, 0, WorldOf(0, 0)), ElementsAre(0, 3, 0, 3));
  EXPECT_THAT(Area(9, 9, WorldOf(9, 9)), ElementsAre(6, 9, 6, 9));
  // World y grows upward, so "below" is a smaller y.
  EXPECT_THAT(Area(5, 5, Beside(5, 5, 1, -1)), ElementsAre(4, 7, 4, 7));
  // From cell 5 the area takes two cells on the finger's side and one on the other. Towards the
  // upper left that gives 3 to 6, where the lower right gave 4 to 7.
  EXPECT_THAT(Area(5, 5, Beside(5, 5, -1, 1)), ElementsAre(3, 6, 3, 6));
}

TEST_F(BombTest, ThePreviewSitsOnTheCornerSharedWithTheFingersNeighbours) {
  Start(10);
  const Cardinal area({5, 5}, 10, &Board(), 4);
  const engine::Vec2 corner = area.clampMousePositionToMedianPos(Beside(5, 5, 1, -1));
  // The midpoint between the centres of two diagonal neighbours is the corner where four cells
  // meet, which is the middle of an area with an even side.
  const engine::Vec2 expected = (WorldOf(5, 5) + WorldOf(6, 6)) * 0.5f;
  EXPECT_LT((corner - expected).Length(), 1e-4f);
}

TEST_F(BombTest, ASmallBoardHasNoNeighbourToReadBeyondItsEdge) {
  // A side of 3 is smaller than the area's 4, so no shift can fit the area on this board.
  Start(3);
  for (const auto& [x, y] : {std::pair{0, 0}, {2, 2}, {1, 1}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const Cardinal area({x, y}, 3, &Board(), 4);
    ASSERT_NE(area.CenterLetter, nullptr);
    // The finger leans right and up. Cell (0, 0) has no row above it and cell (2, 2) has no column
    // to its right, so both lack the neighbour that would share the corner.
    const engine::Vec2 point = area.clampMousePositionToMedianPos(Beside(x, y, 1, 1));
    const engine::Rect board = At("Canvas/Area/Board").transform.WorldBounds();
    EXPECT_TRUE(board.Contains(point));
  }
}

TEST_F(BombTest, ADropSpendsABombOnlyOnACellAndWhenOneIsLeft) {
  Start(10);
  std::vector<std::string> heard;
  GEvent_Game_HintLaunched::RegisterListener(
      this, [&](const GEvent_Game_HintLaunched&) { heard.push_back("launched"); });
  GEvent_UI_BombDropped::RegisterListener(this, [&](const GEvent_UI_BombDropped& drop) {
    heard.push_back(drop.Valid ? "valid" : "invalid");
  });
  GEvent_UI_BombPreviewUpdate update;
  update.Position = IntVector{5, 5};
  update.MousePosition = Beside(5, 5, 1, -1);
  update.FireEvent();
  EXPECT_TRUE(Shown());

  // The stock is still 0 from StartLevel, so even a drop on a cell is invalid, and it hides the
  // preview shown above.
  Button().FinalPosition(IntVector{5, 5}, WorldOf(5, 5));
  EXPECT_FALSE(Shown());
  Set("Bomb", 1);
  // Now there is a bomb but no cell, so the drop is invalid and the bomb is kept.
  Button().FinalPosition(std::nullopt, WorldOf(5, 5));
  EXPECT_EQ(Balance("Bomb"), 1);
  Button().FinalPosition(IntVector{5, 5}, WorldOf(5, 5));
  EXPECT_EQ(Balance("Bomb"), 0);
  // Only the third drop has both a cell and a bomb. Its launch is announced before the valid drop.
  EXPECT_THAT(heard, ElementsAre("invalid", "invalid", "launched", "valid"));
}

TEST_F(BombTest, OnATallScreenThePreviewTakesItsWidthFromTheScreen) {
  // The size is set before Start because the preview is measured as the level starts: this test
  // fires no preview update.
  engine::Screen::SetSize(1080, 2400);
  Start(10);
  const engine::Transform& cells = At("Canvas/Area/Board/Card/Cells").transform;
  const float fromScreen = 1920.0f / 2400 * 1080;
  // If both widths were equal, the check below would pass whichever one the preview used. Here the
  // screen gives 1920 / 2400 * 1080 = 864, and four cells of ten take 345.6.
  ASSERT_GT(std::abs(cells.Width() - fromScreen), 1);
  EXPECT_FLOAT_EQ(At("Preview/Square").transform.Width(), fromScreen / 10 * 4);
  EXPECT_FLOAT_EQ(At("Preview/Square").transform.Height(), cells.Height() / 10 * 4);
  EXPECT_FALSE(Shown());
}

TEST_F(BombTest, ARefusedPressShakesWithoutAnOffer) {
  Start(10);
  PauseTime();
  At<DragDropGrid>("Bomb").OnPointerDown({});
  RunFrames(1);
  EXPECT_EQ(State("Bomb"), "xShake");
}

}  // namespace
}  // namespace game
