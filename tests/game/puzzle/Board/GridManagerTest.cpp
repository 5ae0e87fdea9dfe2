/*
 * Checks a word search board from the outside: how its cells are laid out, which cell a selection
 * snaps to, what text it spells, which preview events a drag sends and which lines are drawn over
 * the letters. A test loads the board template, has the grid event fired so that cells exist, and
 * then acts through simulated pointer input, fired events or direct calls. The drag state, the
 * touch count, the preview word and line, and the flag that the level has started are static, so
 * tests set or read them without going through a board object. Frames must run between input and
 * check.
 */
#include <fmt/core.h>

#include "core/Screen/CanvasFitters.h"
#include "engine/base/Maths.h"
#include "engine/input/PointerTargets.h"
#include "game/puzzle/Board/BoardFixture.h"
#include "gameplay/Lines/LineRendererPool.h"

namespace game::testing_board {
namespace {

using testing::ElementsAre;

// Records each preview event as one line of text, so that a test can compare a whole drag with
// plain strings.
class GridManagerTest : public BoardTest {
 protected:
  // The text is the state's number, the word, its final cell and, for a cut-off drag, " abort":
  // state 3 with ABCD ending on (3, 0) gives "3 ABCD (3,0)".
  GridManagerTest() {
    GEvent_UI_PreviewWordChanged::RegisterListener(
        static_cast<const engine::Tracked*>(this), [this](const GEvent_UI_PreviewWordChanged& e) {
          previews.push_back(fmt::format("{} {} {}{}", static_cast<int>(e.State),
                                         e.PreviewWord.value, e.PreviewWord.posFinal.ToString(),
                                         e.Abort ? " abort" : ""));
        });
  }

  // Lines stay in the pool while inactive, so the pool's size says nothing about what is drawn;
  // only the active owners are counted.
  int ActiveLines() {
    int active = 0;
    for (const auto& line : LineRendererPool::i()->pool) active += line->Owner().IsActive();
    return active;
  }

  // In the order fired. A test that starts a second drag clears it first, so that earlier events
  // cannot satisfy its checks.
  std::vector<std::string> previews;
};

// One layout case: cells per side of the puzzle, and the window's width and height.
struct Fit {
  int size;
  int width;
  int height;
};

class GridScalingTest : public BoardTest, public testing::WithParamInterface<Fit> {};

// Rows count downwards while world y grows upwards, so a cell's left edge is measured from the
// area's minimum x and its top edge from the maximum y. In a grid of 8, cell (2, 1) starts two
// cells from the left and one below the top.
TEST_P(GridScalingTest, CellsFillTheBoardInRowOrder) {
  const auto [size, width, height] = GetParam();
  LoadBoard(width, height);
  Show(Lettered(size));
  const engine::Rect area = At("Canvas/Area/Board/Card/Cells").transform.WorldBounds();
  // The expected side comes from the area's width alone, and the height is checked against it too,
  // so cells must be square. The tolerance is a thousandth of a cell.
  const float cell = area.Size().x / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      SCOPED_TRACE(fmt::format("cell ({}, {})", x, y));
      Letter& letter = Cell(x, y);
      EXPECT_EQ(letter.myLetter, shown->grid[x][y]);
      const engine::Rect bounds = letter.Owner().transform.WorldBounds();
      EXPECT_NEAR(bounds.Size().x, cell, cell * 1e-3);
      EXPECT_NEAR(bounds.Size().y, cell, cell * 1e-3);
      EXPECT_NEAR(bounds.min.x, area.min.x + cell * x, cell * 1e-3);
      EXPECT_NEAR(bounds.max.y, area.max.y - cell * y, cell * 1e-3);
    }
  }
  // Every cell of the design's 100 units keeps its size and is scaled.
  EXPECT_FLOAT_EQ(Cell(0, 0).Owner().transform.size.x, 100);
}

/// Every size from 5 to 12, in each of the three windows.
std::vector<Fit> EveryFit() {
  // Three windows times eight sizes make 24 cases.
  std::vector<Fit> fits;
  for (const auto& [width, height] :
       {std::pair(540, 960), std::pair(360, 800), std::pair(768, 1024)}) {
    for (int size = 5; size <= 12; ++size) fits.push_back({size, width, height});
  }
  return fits;
}

INSTANTIATE_TEST_SUITE_P(SizesAndWindows, GridScalingTest, testing::ValuesIn(EveryFit()));

TEST_F(GridManagerTest, ALaterPuzzleKeepsTheCellsAndTheFirstSpacing) {
  LoadBoard();
  Show(Lettered(6));
  // The address is kept to show that the second puzzle fills the same cell objects instead of
  // making new ones.
  Letter* first = &Cell(0, 0);
  Show(Lettered(6));
  EXPECT_EQ(&Cell(0, 0), first);
  EXPECT_EQ(Board().PuzzleSize, 6);
  EXPECT_EQ(Board().originalConstraint(), 8);
  // Columns run from 0 to 5, so 6 is one past the end and -1 one before the start; both give null
  // rather than a neighbouring cell.
  EXPECT_EQ(Board().GiveMeLetterAt(IntVector{6, 0}), nullptr);
  EXPECT_EQ(Board().GiveMeLetterAt(-1, 0), nullptr);
}

TEST_F(GridManagerTest, AGridSmallerThanItsSizeShowsMarks) {
  LoadBoard();
  auto puzzle = Lettered(5);
  // The grid is indexed by column first, so this drops column 4 while the event still announces
  // five.
  puzzle->grid.resize(4);
  shown = puzzle;
  Controller::GEvent_Game_GridInitialize event;
  event.Puzzle = puzzle;
  event.Puzzle_Size = 5;
  event.Puzzle_strings = puzzle->grid;
  event.FireEvent();
  RunFrames(2);
  EXPECT_EQ(Cell(4, 0).myLetter, "!");
  // Column 3 is still there: 'A' + (3 + 0 * 5) is 'D'.
  EXPECT_EQ(Cell(3, 0).myLetter, "D");
}

TEST_F(GridManagerTest, ALandscapeInitialisationBuildsNothingOnAPortraitBoard) {
  LoadBoard();
  // Fired by hand because Show sends a portrait orientation.
  Controller::GEvent_Game_GridInitialize event;
  event.Puzzle = Lettered(5);
  event.Orientation = Orientation::Landscape;
  event.Puzzle_Size = 5;
  event.Puzzle_strings = event.Puzzle->grid;
  event.FireEvent();
  RunFrames();
  EXPECT_EQ(Board().GiveMeLetterAt(0, 0), nullptr);
  // Ignoring the event does not unregister the board: it is still the instance others reach.
  EXPECT_EQ(GridManager::instance().Get(), &Board());
}

// One snapping case: where the selection began, the cell under the finger and the cell the
// selection should end on.
struct Snap {
  IntVector start;
  IntVector finger;
  /// Where on the finger's cell the pointer is, as a share of a cell from its centre.
  engine::Vec2 nudge;
  IntVector expected;
};

class SnappingTest : public BoardTest, public testing::WithParamInterface<Snap> {};

TEST_P(SnappingTest, TheSelectionEndsOnALineThroughTheStart) {
  const Snap snap = GetParam();
  LoadBoard();
  Show(Lettered(8));
  // The cell's width in world units, taken from two neighbours so that it holds for whatever scale
  // the board has.
  const float cell = Board().CellWorldPosition({1, 0}).x - Board().CellWorldPosition({0, 0}).x;
  // The nudge counts y downwards as rows do, hence the sign change for world space. With {0, 0.5}
  // on (5, 3) the pointer is at row 3.5, which is 1.5 cells from both (5, 2) and (5, 5): the tie
  // that goes to the row.
  const engine::Vec2 pointer = engine::Screen::WorldToScreen(
      Board().CellWorldPosition(snap.finger) + engine::Vec2{snap.nudge.x, -snap.nudge.y} * cell);
  Letter* end = Board().FixCurrent(Cell(snap.start.X, snap.start.Y),
                                   Cell(snap.finger.X, snap.finger.Y), pointer);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->myPosition, snap.expected);
}

// For a start at (6, 1) and a finger on (7, 3), the diagonal's (8, 3) is off the board and is
// pulled back to (7, 2). The nudge of -0.45 puts the pointer at row 2.55, 0.55 from that cell but
// about 1.1 from (6, 3), so the diagonal wins.
INSTANTIATE_TEST_SUITE_P(
    EightDirectionsAndBetween, SnappingTest,
    testing::Values(
        // On a line: the finger's own cell, in each of the eight directions.
        Snap{{3, 3}, {6, 3}, {}, {6, 3}}, Snap{{3, 3}, {0, 3}, {}, {0, 3}},
        Snap{{3, 3}, {3, 7}, {}, {3, 7}}, Snap{{3, 3}, {3, 0}, {}, {3, 0}},
        Snap{{3, 3}, {6, 6}, {}, {6, 6}}, Snap{{3, 3}, {0, 0}, {}, {0, 0}},
        Snap{{3, 3}, {6, 0}, {}, {6, 0}}, Snap{{3, 3}, {0, 6}, {}, {0, 6}},
        // Between a row and a diagonal: the nearer cell centre on screen, the row on a tie.
        Snap{{2, 2}, {5, 3}, {}, {5, 2}}, Snap{{2, 2}, {5, 4}, {}, {5, 5}},
        Snap{{2, 2}, {5, 3}, {0, 0.5f}, {5, 2}},
        // A diagonal that would leave the board is pulled back along itself.
        Snap{{6, 1}, {7, 4}, {}, {6, 4}}, Snap{{6, 1}, {7, 3}, {0, -0.45f}, {7, 2}},
        // From the corner nothing overshoots.
        Snap{{0, 0}, {3, 2}, {}, {3, 3}}, Snap{{0, 0}, {3, 1}, {}, {3, 0}}));

TEST_F(GridManagerTest, ClampingMovesBackAlongTheLine) {
  LoadBoard();
  Show(Lettered(8));
  // The last index is 7, so x = 9 is two too far, and two steps back along the diagonal lead to
  // (7, 2). Clamping x alone would give (7, 4), which is off the line.
  EXPECT_EQ(Board().ClampToGridPosition({9, 4}, {6, 1}), IntVector(7, 2));
  EXPECT_EQ(Board().ClampToGridPosition({-2, 5}, {1, 2}), IntVector(0, 3));
  // Two steps back from (4, 9) end on the start itself, the shortest selection there is.
  EXPECT_EQ(Board().ClampToGridPosition({4, 9}, {2, 7}), IntVector(2, 7));
  EXPECT_EQ(Board().ClampToGridPosition({3, 3}, {1, 1}), IntVector(3, 3));
}

TEST_F(GridManagerTest, TheTextKeepsAccentsAndMarksDestroyedCells) {
  LoadBoard();
  auto puzzle = Lettered(5);
  puzzle->grid[1][0] = "É";
  Show(puzzle);
  // The text comes from the puzzle's letters, while the cell displays the plain E. It is read from
  // the first position to the second, so swapping them reverses it.
  EXPECT_EQ(Board().CalculateValue({0, 0}, {2, 0}), "AÉC");
  EXPECT_EQ(Cell(1, 0).myText->text, "E");
  EXPECT_EQ(Board().CalculateValue({2, 0}, {0, 0}), "CÉA");
  EXPECT_EQ(Board().CalculateValue({3, 3}, {3, 3}), shown->grid[3][3]);
  // Added after the board was built, yet the next call already reports it: the states are looked
  // up in the puzzle on each call.
  puzzle->SpecialLetterStates.Add({1, 0}, LetterState::Destroyed);
  EXPECT_EQ(Board().CalculateValue({0, 0}, {2, 0}), "A-C");
}

TEST_F(GridManagerTest, ADragThroughRealInputBecomesPreviewEvents) {
  LoadBoard();
  Show(Lettered(5));
  // Through (1, 1) and (2, 1), ending between the row and the diagonal nearer the row.
  Drag({{0, 0}, {1, 1}, {2, 1}, {3, 0}});
  // At least a beginning, a move and an end. The expected texts show state 0 on the press, 2 while
  // moving and 3 on release.
  ASSERT_GE(previews.size(), 3u);
  EXPECT_EQ(previews.front(), "0 A (0,0)");
  EXPECT_EQ(previews.back(), "3 ABCD (3,0)");
  // On a grid of 5, (1, 1) holds 'A' + 1 + 5, which is G.
  EXPECT_THAT(previews, testing::Contains("2 AG (1,1)"));
  EXPECT_FALSE(Letter::Dragging);
  EXPECT_EQ(GridManager::PreviewWord.value, "");
}

TEST_F(GridManagerTest, ACutOffDragEndsOnceAsAborted) {
  LoadBoard();
  Show(Lettered(5));
  engine::Input::Press(ScreenOf(0, 0));
  RunFrames();
  engine::Input::MovePointer(ScreenOf(0, 2));
  RunFrames();
  // Without a running drag the forced end below would send nothing, as the second call at the end
  // shows.
  ASSERT_TRUE(Letter::Dragging);
  Letter::Force_EndDrag();
  // Down column 0 the letters are 5 apart: A, F, K.
  EXPECT_EQ(previews.back(), "3 AFK (0,2) abort");
  const auto count = previews.size();
  // The real release still arrives after the forced end and must not send a second one.
  engine::Input::Release(ScreenOf(0, 2));
  RunFrames(2);
  EXPECT_EQ(previews.size(), count);
  Letter::Force_EndDrag();
  EXPECT_EQ(previews.size(), count);
}

TEST_F(GridManagerTest, NoDragBeforeTheLevelStarts) {
  LoadBoard();
  Show(Lettered(5));
  // The fixture's constructor sets this to true; clearing it is what blocks the drag.
  GameController::GameStartedFirstTime = false;
  Drag({{0, 0}, {2, 0}});
  EXPECT_TRUE(previews.empty());
  // The touch count must return to zero even when the press starts no drag, or later presses would
  // count as extra fingers.
  EXPECT_EQ(Letter::amountOfTouches, 0);
}

// A finger lifted after the level has stopped, as when its last word ends it, is lifted all the
// same: the next level's first drag is a drag.
TEST_F(GridManagerTest, AFingerLiftedAfterTheLevelStoppedLeavesTheNextDragFree) {
  LoadBoard();
  Show(Lettered(5));
  engine::Input::Press(ScreenOf(0, 0));
  RunFrames();
  // Cleared between press and release, so the release meets a level that has already stopped.
  GameController::GameStartedFirstTime = false;
  engine::Input::Release(ScreenOf(0, 0));
  RunFrames();
  EXPECT_EQ(Letter::amountOfTouches, 0);
  EXPECT_EQ(previews.back(), "3 A (0,0) abort");
  GameController::GameStartedFirstTime = true;
  previews.clear();
  Drag({{0, 0}, {2, 0}});
  EXPECT_THAT(previews, testing::Contains("2 ABC (2,0)"));
}

// A board that goes while a finger is on it, as when Back leaves the level mid-drag, takes that
// finger's press with it: its release reaches no cell, and the next board's drags are drags.
TEST_F(GridManagerTest, ABoardThatGoesUnderAFingerLeavesTheNextBoardFree) {
  // Kept alive by the listener, which outlives this body.
  const auto ends = std::make_shared<std::vector<bool>>();
  GEvent_UI_LetterOnEndDrag::RegisterListener(
      static_cast<const engine::Tracked*>(this),
      [ends](const GEvent_UI_LetterOnEndDrag& e) { ends->push_back(e.Abort); });
  LoadBoard();
  Show(Lettered(5));
  engine::Input::Press(ScreenOf(0, 0));
  RunFrames();
  // Worked out beforehand, since the cell's position can no longer be asked for once the canvas is
  // destroyed.
  const engine::Vec2 finger = ScreenOf(0, 0);
  At("Canvas").Destroy();
  RunFrames();
  EXPECT_EQ(Letter::amountOfTouches, 0);
  EXPECT_FALSE(Letter::Dragging);
  // Whoever outlives the board, such as the sounds, hears that the drag was cut off.
  EXPECT_THAT(*ends, ElementsAre(true));
  engine::Input::Release(finger);
  RunFrames();

  LoadBoard();
  Show(Lettered(5));
  previews.clear();
  Drag({{0, 0}, {2, 0}});
  EXPECT_THAT(previews, testing::Contains("2 ABC (2,0)"));
  EXPECT_EQ(Letter::amountOfTouches, 0);
}

TEST_F(GridManagerTest, JudgedSelectionsSettleTheLines) {
  LoadBoard();
  Show(Lettered(5));
  // Sent directly, without a pointer, so that only the board's handling of lines is under test.
  GEvent_UI_LetterOnBeginDrag begin;
  begin.StartLetter = &Cell(0, 0);
  begin.FireEvent();
  ASSERT_TRUE(GridManager::PreviewLine);
  EXPECT_EQ(ActiveLines(), 1);

  // Refused: the selection line goes at once and a failure line fades on top.
  GEvent_Data_WordWritten wrong;
  wrong.Word = Word({0, 0}, {2, 0});
  wrong.FireEvent();
  EXPECT_FALSE(GridManager::PreviewLine);
  // The count is unchanged but the line is another one: the selection line is gone and the failure
  // line has taken its place.
  EXPECT_EQ(ActiveLines(), 1);
  RunSeconds(0.5);
  EXPECT_EQ(ActiveLines(), 0);

  // Refused with no selection line: nothing is drawn.
  GEvent_Data_WordWritten again;
  again.Word = Word({0, 0}, {2, 0});
  again.FireEvent();
  EXPECT_EQ(ActiveLines(), 0);

  // Found: one line stays, its flash fades, and the cells celebrate.
  std::vector<IntVector> celebrated;
  GEvent_UI_LetterCorrectAnimate::RegisterListener(
      static_cast<const engine::Tracked*>(this),
      [&](const GEvent_UI_LetterCorrectAnimate& e) { celebrated = e.LettersToAnimate; });
  // The refusal took the earlier selection line away, so a new one is begun for the found word.
  GEvent_UI_LetterOnBeginDrag second;
  second.StartLetter = &Cell(0, 0);
  second.FireEvent();
  GEvent_Data_WordWritten found;
  found.isCorrect = true;
  found.Word = Word({0, 0}, {0, 2});
  found.Word.lineOrder = 3;
  found.FireEvent();
  EXPECT_THAT(celebrated, ElementsAre(IntVector(0, 0), IntVector(0, 1), IntVector(0, 2)));
  // The lasting line and its flash; after half a second only the first is left.
  EXPECT_EQ(ActiveLines(), 2);
  RunSeconds(0.5);
  ASSERT_EQ(ActiveLines(), 1);
  for (const auto& line : LineRendererPool::i()->pool) {
    if (line->Owner().IsActive()) {
      // A line order of 3 gives a sorting order of 6.
      EXPECT_EQ(line->sortingOrder(), 6);
    }
  }
}

TEST_F(GridManagerTest, FoundWordsAreDrawnWhenTheBoardIsBuilt) {
  LoadBoard();
  auto puzzle = Lettered(6);
  // The first word is not marked as found and gets no line, so the two lines are those of the
  // second word and the hidden one.
  puzzle->Words = {std::make_shared<Word>(IntVector(0, 0), IntVector(3, 0)),
                   std::make_shared<Word>(IntVector(0, 1), IntVector(0, 4))};
  puzzle->Words[1]->Found = true;
  puzzle->HiddenWordsFound = {std::make_shared<Word>(IntVector(5, 0), IntVector(5, 3))};
  puzzle->HiddenWordsFound[0]->Found = true;
  Show(puzzle);
  ASSERT_EQ(ActiveLines(), 2);
  std::vector<int> orders;
  for (const auto& line : LineRendererPool::i()->pool) {
    if (line->Owner().IsActive()) orders.push_back(line->sortingOrder());
  }
  // Listed in pool order; the two kinds of word get different sorting orders.
  EXPECT_THAT(orders, ElementsAre(0, -1));

  // A refresh draws them again, without piling up.
  GEvent_UI_RefreshLineRenderers refresh;
  refresh.Puzzle = puzzle;
  refresh.FireEvent();
  EXPECT_EQ(ActiveLines(), 2);
}

TEST_F(GridManagerTest, TheEntryIsOverAfterEveryCellHasFinished) {
  LoadBoard();
  Show(Lettered(6));
  int finished = 0;
  GEvent_UI_StartAnimation::RegisterListener(static_cast<const engine::Tracked*>(this),
                                             [&](const GEvent_UI_StartAnimation& e) {
                                               // Count the calls the cells make.
                                               finished = e.PuzzleSize;
                                             });
  // Reset by hand, so that its turning true can only come from this entry animation.
  GameController::GameStartAnimationFinished = false;
  Controller::GEvent_Game_FireStartAnimation().FireEvent();
  // Set before a frame has run, so the start event is sent within the call. The value is the
  // puzzle's side, not a number of cells.
  EXPECT_EQ(finished, 6);
  EXPECT_FALSE(GameController::GameStartAnimationFinished);
  RunSeconds(0.9);
  EXPECT_FALSE(GameController::GameStartAnimationFinished) << "no cell waits longer than 1 s";
  RunSeconds(1.5);
  // 2.4 seconds after the start in all.
  EXPECT_TRUE(GameController::GameStartAnimationFinished);
  EXPECT_EQ(Cell(2, 2).myText->color.a, 1);
}

TEST_F(GridManagerTest, LineWidthFollowsTheBoardAndTheCanvasMode) {
  // Must come before LoadBoard: with no board to measure, the width falls back to 1 and a log
  // entry is written.
  EXPECT_EQ(GridManager::CalculateLineWidth(6), 1);
  EXPECT_THAT(TakeLog(),
              testing::Contains(testing::HasSubstr("CalculateLineWidth: Called offtime")));
  LoadBoard();
  Show(Lettered(6));
  CanvasScalerShrinkExpand::lastMatchMode = engine::CanvasScaler::Mode::Shrink;
  // 984 is the side of the fixture's area. The result is about 0.703, and expand mode takes 0.7 of
  // that, about 0.492.
  EXPECT_FLOAT_EQ(GridManager::CalculateLineWidth(6), 984 * 0.75f / 175 / 6);
  CanvasScalerShrinkExpand::lastMatchMode = engine::CanvasScaler::Mode::Expand;
  EXPECT_FLOAT_EQ(GridManager::CalculateLineWidth(6), 984 * 0.75f / 175 / 6 * 0.7f);
}

}  // namespace
}  // namespace game::testing_board
