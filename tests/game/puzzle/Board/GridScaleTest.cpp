/*
 * Checks how a grid component sizes and places its children, and how far single accented letters
 * are shifted. The grid tests load a 500-unit grid from JSON, add cells and run a frame before
 * they read the transforms. The letter test calls a static function and needs no scene.
 */
#include <fmt/core.h>

#include "game/GameTest.h"
#include "puzzle/Board/GridScale.h"
#include "puzzle/Board/WordSearchLetterAdjustment.h"

namespace game {
namespace {

class GridScaleTest : public GameTest {
 protected:
  // The argument is the component's own JSON, pasted into the scene; the scene's braces are
  // doubled because the text is a format string.
  void Load(std::string_view grid) {
    LoadObjects(fmt::format(R"({{
      "name": "Canvas", "components": {{ "Canvas": {{}}, "CanvasScaler": {{}} }},
      "children": [{{ "name": "Grid", "anchor": "center", "size": [500, 500],
                      "components": {{ "GridScale": {} }} }}]
    }})",
                            grid));
  }

  // Cells start at 7 by 7, unlike any size expected later, so a cell the layout skipped would
  // show. The frame at the end lets the layout run.
  void AddCells(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Object::Create("Cell" + std::to_string(i), &At("Canvas/Grid")).transform.size = {7,
                                                                                               7};
    }
    RunFrames();
  }
};

TEST_F(GridScaleTest, CellsKeepTheirDesignSizeAndAreScaledToTheirCell) {
  // Eight columns of 62.5 fill the 500 units exactly, and 62.5 over the design's 100 gives the
  // scale of 0.625.
  Load(R"({ "constraint": "columns", "constraintCount": 8, "cellSize": [62.5, 62.5] })");
  AddCells(64);
  for (const char* name : {"Canvas/Grid/Cell0", "Canvas/Grid/Cell63"}) {
    const engine::Transform& cell = At(name).transform;
    EXPECT_FLOAT_EQ(cell.scale.x, 0.625f);
    EXPECT_FLOAT_EQ(cell.size.x, 100);
    EXPECT_FLOAT_EQ(cell.size.y, 100);
  }
  // The last cell's drawn box is the grid's last 62.5 units.
  const engine::Rect grid = At("Canvas/Grid").transform.WorldBounds();
  const engine::Rect last = At("Canvas/Grid/Cell63").transform.WorldBounds();
  EXPECT_NEAR(last.max.x, grid.max.x, 1e-3);
  EXPECT_NEAR(last.min.y, grid.min.y, 1e-3);
  EXPECT_NEAR(last.Size().x, grid.Size().x / 8, 1e-3);
}

TEST_F(GridScaleTest, ALargerCellScalesAboveOneAndChildSevenIsInTheSecondRow) {
  Load(R"({ "constraint": "columns", "constraintCount": 6, "cellSize": [125, 125],
            "childAlignment": "top-left" })");
  // Six columns of 125 need 750 units, more than the grid has; aligned to the top left, the cells
  // are still counted from that corner.
  AddCells(36);
  // Counting from 0, child 7 is 1 * 6 + 1: second row, second column.
  const engine::Transform& seventh = At("Canvas/Grid/Cell7").transform;
  EXPECT_FLOAT_EQ(seventh.scale.x, 1.25f);
  // Column 1, row 1: its pivot 125 units in and down from the top left, plus half a cell.
  EXPECT_FLOAT_EQ(seventh.position.x, 125 + 62.5f);
  // Positions grow upwards, so going down from the top is negative: -187.5.
  EXPECT_FLOAT_EQ(seventh.position.y, -125 - 62.5f);
}

TEST(WordSearchLetterAdjustmentTest, OnlyFourCapitalsMove) {
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("Ç"), -18);
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("Ñ"), 14);
  // Text after the capital does not matter, whereas a lower-case ñ, a plain letter and empty text
  // have no offset at all.
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("ÖL"), 15);
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("Ä"), 19);
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("ñ"), std::nullopt);
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf("A"), std::nullopt);
  EXPECT_EQ(WordSearchLetterAdjustment::OffsetOf(""), std::nullopt);
}

}  // namespace
}  // namespace game
