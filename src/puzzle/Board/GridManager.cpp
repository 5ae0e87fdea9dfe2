/*
 * Runs the letter board: it builds the cells from the grid event, sizes them to the area, and
 * turns drags into a preview word and line. A drag passes through begin, dragging and end, each of
 * which fires the preview word as an event; a written-word event later replaces the preview line
 * with a lasting or a failing one. Lines are placed from the letters' world positions, so the grid
 * has to be rescaled before they are drawn. Letters and lines are both pooled and reused.
 */
#include "puzzle/Board/GridManager.h"

#include <cmath>
#include <cstdlib>

#include "core/Screen/CanvasFitters.h"
#include "core/Trace.h"
#include "engine/base/Maths.h"
#include "engine/base/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/layout/Layout.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Lines/LineRendererPool.h"
#include "puzzle/Board/BoardColors.h"
#include "puzzle/WordSearch/Puzzle.h"

namespace game {
namespace {

using Init = LineRendererTweener::LineRendererInitAnimType;
using Destroy = LineRendererTweener::LineRendererDestroyAnimType;

/// The order of the selection line, and of a refused selection's line, above every word's.
constexpr int kPreviewOrder = 100;
// Word lines use lineOrder * 2, so they stay under the preview while lineOrder is below 50 (49
// gives 98) and under this one while it is below 100.
constexpr int kFailOrder = 200;

// Gives -1, 0 or 1; for -3 it is 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

/// The cells of a straight run, both ends included.
std::vector<IntVector> Walk(IntVector from, IntVector to) {
  // Needs a straight row, column or diagonal. From (1,2) to (4,2) the step is (1,0) and the
  // magnitude 3, which gives four cells; equal ends give one cell.
  const IntVector step = (to - from).Normalize();
  const int magnitude = (to - from).Magnitude();
  std::vector<IntVector> cells;
  for (int i = 0; i <= magnitude; ++i) cells.push_back(from + step * i);
  return cells;
}

}  // namespace

void GridManager::ListFields(engine::FieldList& list) {
  list("myGrid", myGrid);
  list("originalLetter", originalLetter);
  list("LetterPool", LetterPool);
  list("SkillsOverlay", SkillsOverlay);
  list("SkillsBackLay", SkillsBackLay);
  list("myOrientation", myOrientation);
  list("reescaleGrid", reescaleGrid);
}

void GridManager::OnEnabled() {
  // The flag makes a repeated call do nothing, so no listener is registered twice.
  if (std::exchange(registered_, true)) return;
  Controller::GEvent_Game_GridInitialize::RegisterListener(this, &GridManager::OnGridInitialize);
  GEvent_UI_LetterOnBeginDrag::RegisterListener(this, &GridManager::OnBeginDrag_listener);
  GEvent_UI_LetterOnDraging::RegisterListener(this, &GridManager::OnDraging_listener);
  GEvent_UI_LetterOnEndDrag::RegisterListener(this, &GridManager::OnEndDrag_listener);
  GEvent_Data_WordWritten::RegisterListener(this, &GridManager::OnWordWritten);
  Controller::GEvent_Game_FireStartAnimation::RegisterListener(this,
                                                               &GridManager::OnFireStartAnimation);
  GEvent_Data_SpecialLetterStateModified::RegisterListener(this,
                                                           &GridManager::OnSpecialLetterState);
  GEvent_UI_RefreshLineRenderers::RegisterListener(this, &GridManager::OnRefreshLines);
}

void GridManager::OnDisabled() {
  // Mirrors OnEnabled; a listener added there needs its counterpart here.
  if (!std::exchange(registered_, false)) return;
  Controller::GEvent_Game_GridInitialize::UnregisterListener(this, &GridManager::OnGridInitialize);
  GEvent_UI_LetterOnBeginDrag::UnregisterListener(this, &GridManager::OnBeginDrag_listener);
  GEvent_UI_LetterOnDraging::UnregisterListener(this, &GridManager::OnDraging_listener);
  GEvent_UI_LetterOnEndDrag::UnregisterListener(this, &GridManager::OnEndDrag_listener);
  GEvent_Data_WordWritten::UnregisterListener(this, &GridManager::OnWordWritten);
  Controller::GEvent_Game_FireStartAnimation::UnregisterListener(
      this, &GridManager::OnFireStartAnimation);
  GEvent_Data_SpecialLetterStateModified::UnregisterListener(this,
                                                             &GridManager::OnSpecialLetterState);
  GEvent_UI_RefreshLineRenderers::UnregisterListener(this, &GridManager::OnRefreshLines);
}

engine::Object* GridManager::GiveMeLetterAt(int x, int y) {
  Letter* letter = GiveMeLetterAt(IntVector{x, y});
  return letter ? &letter->Owner() : nullptr;
}

// Null before the first grid is built and for a position outside it, so callers can probe cells
// freely.
Letter* GridManager::GiveMeLetterAt(IntVector position) {
  if (!myLetters) return nullptr;
  const auto found = myLetters->find(position);
  return found == myLetters->end() ? nullptr : found->second.Get();
}

// Three quarters of a cell's share of the board width. A board 800 wide with 10 cells gives 60
// canvas units, or 42 in Expand mode, before the division into world units. Without a board the
// answer is 1.
float GridManager::CalculateLineWidth(int puzzleSize) {
  const engine::Handle<GridManager> board = instance();
  if (!board) {
    Trace::LogWarning("CalculateLineWidth: Called offtime");
    return 1;
  }
  // Canvas units to world units, as the lines are drawn in the world.
  float width = board->Owner().transform.Width() * 0.75f /
                engine::Screen::kCanvasUnitsPerWorldUnit / static_cast<float>(puzzleSize);
  if (CanvasScalerShrinkExpand::lastMatchMode == engine::CanvasScaler::Mode::Expand) width *= 0.7f;
  return width;
}

// Building.

void GridManager::OnGridInitialize(const Controller::GEvent_Game_GridInitialize& event) {
  SetInstance(*this);
  p = event.Puzzle;
  // An event without an orientation is meant for any board; otherwise only the board of that
  // orientation builds.
  if (event.Orientation && *event.Orientation != myOrientation) return;
  GridScale* grid = myGrid.Get();
  if (!grid) return;
  // Both are kept once, before the count is overwritten below. ReescaleGrid scales from these
  // designed values, so reading them again later would scale an already scaled spacing.
  if (!orCons) orCons = grid->constraintCount;
  if (!orCellSpacing) orCellSpacing = grid->spacing;

  PuzzleSize = event.Puzzle_Size;
  grid->constraintCount = event.Puzzle_Size;

  // Letters are made on the first event only; a later one keeps them and goes straight to
  // rescaling and drawing.
  if (!myLetters) {
    myLetters.emplace();
    // Letters keep the getter, so it holds the puzzle weakly and does not prolong its life. Once
    // the puzzle is gone, each cell reads as Active.
    const std::weak_ptr<Puzzle> puzzle = p;
    const LetterStateGetter getter = [puzzle](IntVector cell) {
      const auto shown = puzzle.lock();
      return shown ? shown->GetLetterState(cell) : LetterState::Active;
    };
    for (int y = 0; y < PuzzleSize; ++y) {
      for (int x = 0; x < PuzzleSize; ++x) {
        const auto& strings = event.Puzzle_strings;
        // The strings are indexed by column first, then by row. A cell that they do not cover
        // shows "!".
        const bool inside =
            x < static_cast<int>(strings.size()) && y < static_cast<int>(strings[x].size());
        const std::string text = inside ? strings[x][y] : "!";
        auto& slot = (*myLetters)[{x, y}];
        if (!slot) slot = GiveMeAFreeLetter(text);
        slot->Initialize(text, x, y, myOrientation, getter);
      }
    }
  }
  Start(RescaleAtEndOfFrame(p));
}

// The puzzle is taken by value, so the task keeps it alive across the wait even if `p` changes
// meanwhile. Rescaling comes first, because the lines read the positions of the letters.
engine::Task GridManager::RescaleAtEndOfFrame(std::shared_ptr<Puzzle> puzzle) {
  co_await engine::EndOfFrame();
  ReescaleGrid();
  if (puzzle) DrawFoundLines(*puzzle);
}

// Takes the first inactive letter of the pool, or else copies originalLetter under the grid and
// adds the copy to the pool. The name is used for new copies only; a reused letter keeps its old
// one. Throws when a copy is needed and the template or the grid is missing.
Letter& GridManager::GiveMeAFreeLetter(const std::string& name) {
  Letter* taken = nullptr;
  for (const auto& letter : LetterPool) {
    if (letter && !letter->Owner().IsActive()) {
      taken = letter.Get();
      break;
    }
  }
  if (taken) {
    taken->Owner().SetActive(true);
  } else {
    if (!originalLetter || !myGrid) throw std::logic_error("GridManager: no letter to copy");
    Letter& copy = engine::CopyOf(*originalLetter, &myGrid->Owner());
    copy.Owner().transform.scale = {1, 1};
    copy.Owner().name = "Letter_" + name;
    copy.Owner().SetActive(true);
    LetterPool.emplace_back(copy);
    taken = &copy;
  }
  // A new copy joins the grid's children, so both skill layers are put back in their places around
  // the letters.
  if (SkillsOverlay) SkillsOverlay->MoveToFront();
  if (SkillsBackLay) SkillsBackLay->MoveToBack();
  return *taken;
}

// Switching the letter off is what frees it: GiveMeAFreeLetter looks for inactive ones.
void GridManager::DestroyThisLetter(Letter& letter) { letter.Owner().SetActive(false); }

void GridManager::ReescaleGrid() {
  GridScale* grid = myGrid.Get();
  engine::Object* area = reescaleGrid.Get();
  if (!grid || !area) return;
  // Brings the layout up to date first, as the area's width and height are read below.
  engine::Layout::Update(Owner().Root());
  const float n = static_cast<float>(std::max(grid->constraintCount, 1));
  // An area 1000 wide with 40 of padding and 12 columns gives cells (1000 - 40) / 12 = 80 wide.
  // The count is held at 1 or more to avoid a division by zero.
  grid->cellSize = {(area->transform.Width() - grid->padding.Total().x) / n,
                    (area->transform.Height() - grid->padding.Total().y) / n};
  const engine::Vec2 spacing = originalCellSpacing();
  const float designed = static_cast<float>(originalConstraint());
  // Spacing shrinks as the count grows: 12 designed for 10 columns becomes 12 / 15 * 10 = 8 for
  // 15.
  grid->spacing = {static_cast<float>(engine::RoundToInt(spacing.x / n * designed)),
                   static_cast<float>(engine::RoundToInt(spacing.y / n * designed))};
  UpdateGrid();
}

// Lays the grid out at once, so that CellWorldPosition is right for lines drawn directly
// afterwards.
void GridManager::UpdateGrid() {
  GridScale* grid = myGrid.Get();
  if (!grid) return;
  grid->Measure(engine::Axis::X);
  grid->Measure(engine::Axis::Y);
  grid->Arrange(engine::Axis::X);
  grid->Arrange(engine::Axis::Y);
}

// The centre of the letter's rectangle, or a zero point when the cell has no letter.
engine::Vec2 GridManager::CellWorldPosition(IntVector position) const {
  Letter* letter = const_cast<GridManager*>(this)->GiveMeLetterAt(position);
  if (!letter) return {};
  const engine::Transform& transform = letter->Owner().transform;
  return transform.ToWorld().Point(transform.LocalRect().Center());
}

// Lines.

engine::Color GridManager::LineColorOf(const Word& word, bool hidden) const {
  // A visible word whose colour the theme lacks also falls through to the hidden colour.
  if (!hidden) {
    if (const engine::Color* colour = LineColorNamed(word.colorUsed)) return *colour;
  }
  return BoardColor("LineColor_Hidden");
}

// Null when there is no pool, so each caller has to test the result.
LineRendererTweener* GridManager::TakeLine() {
  const auto pool = LineRendererPool::i();
  return pool ? &pool->GiveMeFreeRenderer() : nullptr;
}

// Hands the line back to the pool, or lets it destroy itself when there is no pool. The handle is
// cleared either way, so calling this with no preview does no harm.
void GridManager::ReleasePreviewLine() {
  if (LineRendererTweener* line = PreviewLine.Get()) {
    if (const auto pool = LineRendererPool::i()) {
      pool->DeactivateThisLine(*line, Destroy::None);
    } else {
      line->DestroyLine(Destroy::None, {});
    }
  }
  PreviewLine = {};
}

void GridManager::SpawnInitialLineRenderers(const std::vector<std::shared_ptr<Word>>& words,
                                            bool spawnHiddens) {
  for (const auto& word : words) {
    if (!word || !word->Found) continue;
    LineRendererTweener* line = TakeLine();
    if (!line) return;
    line->SetColors(LineColorOf(*word, spawnHiddens));
    // Doubling leaves a free order beneath each word for its flash: lineOrder 3 gives 6 here and 5
    // for the flash in OnWordWritten. Hidden words go below at -1.
    line->SetSortingOrder(spawnHiddens ? -1 : word->lineOrder * 2);
    line->SetWidthMultiplier(LineWidth());
    line->InitializeLine(CellWorldPosition(word->posInitial), CellWorldPosition(word->posFinal),
                         Init::None);
  }
}

void GridManager::DrawFoundLines(const Puzzle& puzzle) {
  SpawnInitialLineRenderers(puzzle.Words, false);
  SpawnInitialLineRenderers(puzzle.HiddenWordsFound, true);
}

void GridManager::OnRefreshLines(const GEvent_UI_RefreshLineRenderers& event) {
  // Comes before the redraw, since the lines take their ends from the cells' new positions.
  ReescaleGrid();
  if (const auto pool = LineRendererPool::i()) {
    std::vector<LineRendererTweener*> keep;
    // The preview is spared, so a drag in progress keeps its line while the word lines are drawn
    // afresh.
    if (PreviewLine) keep.push_back(PreviewLine.Get());
    pool->DeactivateAlllines(&keep);
  }
  if (event.Puzzle) DrawFoundLines(*event.Puzzle);
}

void GridManager::OnWordWritten(const GEvent_Data_WordWritten& event) {
  const Word& word = event.Word;
  const engine::Vec2 start = CellWorldPosition(word.posInitial);
  const engine::Vec2 end = CellWorldPosition(word.posFinal);

  if (!event.isCorrect) {
    // The failing line takes the preview's place, so with no preview nothing is shown.
    if (!PreviewLine) return;
    ReleasePreviewLine();
    if (LineRendererTweener* fail = TakeLine()) {
      fail->SetColors(BoardColor("LineColor_FailAnim"));
      fail->SetWidthMultiplier(LineWidth());
      fail->SetSortingOrder(kFailOrder);
      fail->InitializeLine(start, end, Init::LittleScaleAndFadeOut);
    }
    return;
  }

  // Both are taken while the preview still holds its own line, so neither can be that same line.
  LineRendererTweener* main = TakeLine();
  LineRendererTweener* flash = TakeLine();
  const engine::Color colour = LineColorOf(word, event.isHidden);
  if (LineRendererTweener* preview = PreviewLine.Get()) {
    preview->SetStartEnd(start, end);
    ReleasePreviewLine();
  }
  if (main && flash) {
    main->SetSortingOrder(event.isHidden ? -1 : word.lineOrder * 2);
    // One below the word's own line and above the word before it: for lineOrder 3 the flash is at
    // 5, between 4 and 6.
    flash->SetSortingOrder(word.lineOrder * 2 - 1);
    for (LineRendererTweener* line : {main, flash}) {
      line->SetColors(colour);
      line->SetWidthMultiplier(LineWidth());
    }
    main->InitializeLine(start, end, Init::LittleScale);
    flash->InitializeLine(start, end, Init::ScaleAndFadeOut);
  }

  // Fired even when no lines could be had, so the letters still react to the word.
  GEvent_UI_LetterCorrectAnimate animate;
  animate.LettersToAnimate = Walk(word.posInitial, word.posFinal);
  if (event.OldWordPos)
    animate.LettersToCheckHintBubble = Walk(event.OldWordPos->first, event.OldWordPos->second);
  animate.FoundColor = BoardColor("FoundColor_Letters");
  animate.FireEvent();
}

// The entry.

void GridManager::OnFireStartAnimation(const Controller::GEvent_Game_FireStartAnimation&) {
  if (!p) return;
  const int size = p->max.X;
  // Counts the cells still animating, shared because the callback outlives this call. A 10 by 10
  // puzzle needs 100 calls of Finished before the flag is set.
  auto remaining = std::make_shared<int>(p->max.X * p->max.Y);
  RandomOrderList.clear();
  for (int i = 0; i < size * size; ++i) RandomOrderList.push_back(i);

  auto& random = engine::Random::Shared();
  static constexpr LetterStartAnimationType kTypes[] = {LetterStartAnimationType::Scale,
                                                        LetterStartAnimationType::Drop,
                                                        LetterStartAnimationType::Alpha};
  GEvent_UI_StartAnimation intro;
  intro.Description = "UI: Animating intro";
  intro.AnimType = kTypes[random.Next(3)];
  // The number drawn becomes the enum value directly, so LetterStartAnimationOrder needs a value
  // for each of 0 to 10.
  intro.AnimOrder = static_cast<LetterStartAnimationOrder>(random.Next(11));
  intro.PuzzleSize = size;
  intro.Finished = [remaining] {
    if (--*remaining <= 0) GameController::GameStartAnimationFinished = true;
  };
  intro.FireEvent();
}

void GridManager::OnSpecialLetterState(const GEvent_Data_SpecialLetterStateModified& event) {
  // Only a newly hinted cell that did not come from a bee is refreshed here.
  if (event.Removed || event.State != LetterState::Hinted || !event.Position || event.isBee) return;
  if (Letter* letter = GiveMeLetterAt(*event.Position)) letter->ForceUpdate();
}

// The drag.

void GridManager::Fire_OnPreviewWordChanged(MarkingWordState state, const Word& previewWord,
                                            bool Abort) {
  GEvent_UI_PreviewWordChanged changed;
  changed.Description = "Preview Changed To: " + previewWord.value;
  changed.State = state;
  changed.PreviewWord = previewWord;
  changed.Abort = Abort;
  changed.FireEvent();
}

void GridManager::OnBeginDrag_listener(const GEvent_UI_LetterOnBeginDrag& event) {
  if (!event.StartLetter) return;
  Letter& start = *event.StartLetter;
  PreviewWord = Word();
  PreviewLine = {};
  LineRendererTweener* line = TakeLine();
  if (line) PreviewLine = *line;
  PreviewWord.value = start.myLetter;
  // Both ends start on the same cell, so a drag that ends at once is a word of one letter.
  PreviewWord.posInitial = PreviewWord.posFinal = start.myPosition;
  Fire_OnPreviewWordChanged(MarkingWordState::Start, PreviewWord, false);

  if (LineRendererTweener* preview = PreviewLine.Get()) {
    const engine::Vec2 at = CellWorldPosition(start.myPosition);
    preview->SetColors(BoardColor("PreviewColor_Line"));
    preview->SetWidthMultiplier(LineWidth());
    preview->SetSortingOrder(kPreviewOrder);
    preview->InitializeLine(at, at, Init::FollowTarget);
  }
}

void GridManager::OnDraging_listener(const GEvent_UI_LetterOnDraging& event) {
  if (!event.StartLetter || !event.CurrentLetter) return;
  Letter& start = *event.StartLetter;
  Letter* end = FixCurrent(start, *event.CurrentLetter, event.MousePosition);
  if (!end) return;
  const engine::Vec2 from = CellWorldPosition(start.myPosition);
  const engine::Vec2 to = CellWorldPosition(end->myPosition);
  // Takes a line when the start of the drag got none, or when a written word has released it
  // since.
  if (!PreviewLine) {
    if (LineRendererTweener* line = TakeLine()) {
      PreviewLine = *line;
      line->InitializeLine(from, to, Init::FollowTarget);
    }
  }
  PreviewWord.value = CalculateValue(start.myPosition, end->myPosition);
  PreviewWord.posInitial = start.myPosition;
  PreviewWord.posFinal = end->myPosition;
  Fire_OnPreviewWordChanged(event.MarkingState, PreviewWord, false);
  if (LineRendererTweener* preview = PreviewLine.Get()) preview->SetStartEnd(from, to);
}

void GridManager::OnEndDrag_listener(const GEvent_UI_LetterOnEndDrag& event) {
  // Fired before the reset, since the event carries the finished word. The line is left in place:
  // OnWordWritten reads it to decide whether to show a failure.
  Fire_OnPreviewWordChanged(MarkingWordState::End, PreviewWord, event.Abort);
  PreviewWord = Word();
}

// Snaps a crooked drag to a straight one. From (2,2) to (5,3) the difference is (3,1), so the
// choices are (5,2) along the row and (5,5) on the diagonal; the one nearer the pointer wins, and
// a tie goes to the row or column. A drag that is already straight returns its own cell.
Letter* GridManager::FixCurrent(Letter& start, Letter& current, engine::Vec2 MousePos) {
  const IntVector s = start.myPosition;
  const IntVector f = current.myPosition;
  const IntVector d = f - s;
  if (d.Y == 0 || d.X == 0 || std::abs(d.X) == std::abs(d.Y)) return &current;

  const int m = std::max(std::abs(d.X), std::abs(d.Y));
  const IntVector axis = std::abs(d.X) < std::abs(d.Y) ? IntVector{s.X, f.Y} : IntVector{f.X, s.Y};
  // The longer side sets the diagonal's length, which can run off the board on the shorter axis.
  const IntVector diagonal = ClampToGridPosition(s + IntVector{Sign(d.X), Sign(d.Y)} * m, s);

  Letter* axisCell = GiveMeLetterAt(axis);
  Letter* diagonalCell = GiveMeLetterAt(diagonal);
  if (!diagonalCell) return axisCell ? axisCell : &current;
  if (!axisCell) return diagonalCell;
  const auto distance = [&](IntVector cell) {
    // Cells are converted to screen coordinates, the ones that the pointer is compared in.
    return (engine::Screen::WorldToScreen(CellWorldPosition(cell)) - MousePos).Length();
  };
  return distance(diagonal) < distance(axis) ? diagonalCell : axisCell;
}

IntVector GridManager::ClampToGridPosition(IntVector pos, IntVector squaredStart) const {
  const int last = PuzzleSize - 1;
  // A zero start clamps each axis by itself. A drag from cell (0,0) comes here too, but its
  // diagonal is no longer than the board and so stays unchanged.
  if (squaredStart == IntVector::Zero) {
    return {std::clamp(pos.X, 0, last), std::clamp(pos.Y, 0, last)};
  }
  const IntVector offset = pos - squaredStart;
  const IntVector direction = offset.Normalize();
  const int m = offset.Magnitude();
  int overshoot = 0;
  for (const int v : {pos.X, pos.Y}) {
    // Finds how many steps too far the worse axis is. With 10 cells, start (5,7) and target
    // (9,11), Y is over by 11 + 1 - 10 = 2, so 4 - 2 = 2 steps lead to (7,9).
    if (v > last) overshoot = std::max(overshoot, v + 1 - PuzzleSize);
    if (v < 0) overshoot = std::max(overshoot, -v);
  }
  if (overshoot == 0) return pos;
  // Shortening along the direction keeps the line diagonal, which clamping each axis would not.
  // The floor of 0 stops it from passing behind the start.
  return squaredStart + direction * std::max(m - overshoot, 0);
}

std::string GridManager::CalculateValue(IntVector start, IntVector end) const {
  std::string value;
  auto* self = const_cast<GridManager*>(this);
  for (const IntVector cell : Walk(start, end)) {
    Letter* letter = self->GiveMeLetterAt(cell);
    if (!letter) continue;
    // A destroyed letter still adds a "-", so the cells on either side of it do not read as
    // neighbours; a cell without a letter adds nothing.
    value += letter->myState() == LetterState::Destroyed ? "-" : letter->myLetter;
  }
  return value;
}

}  // namespace game
