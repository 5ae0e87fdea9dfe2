/*
 * Shows which cells a bomb would cover while its icon is dragged, and plays the explosion in the
 * same place. Initialize sizes the preview to its share of the grid. Each preview event then finds
 * the letter under the finger, shifts the centre cell inward so that the area stays on the board,
 * and places the preview. The drop hides it, and the applied event moves the explosion to where it
 * last stood.
 */
#include "gameplay/PowerUps/BombPreviewManager.h"

#include <algorithm>

#include "core/Extensions/Rectangles.h"
#include "core/Screen/ResolutionChecker.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/Board/GridManager.h"

namespace game {

namespace {

// Uses the middle of the rectangle rather than the transform's position, so the letter's pivot
// does not matter.
engine::Vec2 LetterWorld(const Letter& letter) {
  const engine::Transform& transform = letter.Owner().transform;
  return transform.ToWorld().Point(transform.LocalRect().Center());
}

Letter* LetterAt(GridManager* board, IntVector cell) {
  return board ? board->GiveMeLetterAt(cell) : nullptr;
}

}  // namespace

using Cardinal = BombPreviewManager::CardinalGridPosition;

// Moves the centre away from the edges, then looks up it and its four direct neighbours. With
// diameter 4 on a board of 8, half is 2 and the centre stays within 2 to 5: cell 0 becomes 2 and
// cell 7 becomes 5. One size serves both axes, so the board is taken as square.
Cardinal::CardinalGridPosition(IntVector center, int size, game::GridManager* board, int diameter)
    : Center(center), Diameter(diameter) {
  const int half = diameter / 2;
  int x = center.X;
  int y = center.Y;
  // A board narrower than the area has no place that keeps clear of both edges; the passes end.
  for (int pass = 0; pass < 10; ++pass) {
    const int oldX = x;
    const int oldY = y;
    if (x < half) x = half;
    if (x + half >= size) x = size - half - 1;
    if (y < half) y = half;
    // The far limit is applied after the near one and wins where both cannot hold: a board of 4
    // with diameter 4 ends at 1.
    if (y + half >= size) y = size - half - 1;
    if (x == oldX && y == oldY) break;
  }
  Center = {x, y};
  Left = {x - 1, y};
  Right = {x + 1, y};
  Top = {x, y - 1};
  Bottom = {x, y + 1};
  BottomLetter = LetterAt(board, Bottom);
  LeftLetter = LetterAt(board, Left);
  TopLetter = LetterAt(board, Top);
  RightLetter = LetterAt(board, Right);
  CenterLetter = LetterAt(board, Center);
}

// Here the four cells become the borders of the area, while the letters remain the direct
// neighbours found by the first constructor.
Cardinal::CardinalGridPosition(IntVector center, int size, game::GridManager* board, int diameter,
                               engine::Vec2 finger)
    : CardinalGridPosition(center, size, board, diameter) {
  const int half = diameter / 2;
  const int x = Center.X;
  const int y = Center.Y;
  Left = {x - half, y};
  Right = {x + half, y};
  Top = {x, y - half};
  Bottom = {x, y + half};
  // Reaching half to both sides covers diameter + 1 cells when the width is even. With diameter 4,
  // centre (3, 3) and the finger to the upper right, columns 1 to 5 shrink to 2 to 5 and rows 1 to
  // 5 to 1 to 4. An odd width already fits.
  if (diameter % 2 != 0 || !CenterLetter) return;
  // An even width leaves one column and one row fewer on the side away from the finger.
  const engine::Vec2 centre = LetterWorld(*CenterLetter);
  if (centre.x < finger.x) {
    ++Left.X;
  } else {
    --Right.X;
  }
  // World y grows upward and rows downward.
  if (centre.y < finger.y) {
    --Bottom.Y;
  } else {
    ++Top.Y;
  }
}

// An even area is centred on a corner between cells, not on a cell. This takes the corner nearest
// the finger, halfway to the neighbours on its side: with letters 100 apart and the centre at
// (300, 300), a finger to the upper right gives (350, 350). Where a neighbour is absent, that
// coordinate stays on the centre letter.
engine::Vec2 Cardinal::clampMousePositionToMedianPos(engine::Vec2 finger) const {
  if (!CenterLetter) return finger;
  const engine::Vec2 centre = LetterWorld(*CenterLetter);
  // These comparisons must match those in the second constructor, or the preview and the area
  // would lean to different sides.
  const Letter* side = centre.x < finger.x ? RightLetter : LeftLetter;
  const Letter* row = centre.y < finger.y ? TopLetter : BottomLetter;
  const float sideX = side ? LetterWorld(*side).x : centre.x;
  const float rowY = row ? LetterWorld(*row).y : centre.y;
  return {(centre.x + sideX) * 0.5f, (centre.y + rowY) * 0.5f};
}

void BombPreviewManager::ListFields(engine::FieldList& list) {
  list("PreviewGO", PreviewGO);
  list("PreviewRT", PreviewRT);
  list("MainGridRT", MainGridRT);
  list("MainGrid", MainGrid);
  list("GridManager", GridManager);
  list("BombAnim_Animator", BombAnim_Animator);
  list("BombAnim_RectTransform", BombAnim_RectTransform);
}

// Gives 0 without a session or puzzle, which SizePreview tests before it divides.
int BombPreviewManager::PuzzleSize() {
  const auto session = currentSession();
  return session && session->puzzle ? session->puzzle->max.X : 0;
}

void BombPreviewManager::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_UI_BombPreviewUpdate::RegisterListener(this, &BombPreviewManager::OnPreviewUpdate);
  GEvent_UI_BombDropped::RegisterListener(this, &BombPreviewManager::OnDropped);
  GEvent_Data_BombApplied::RegisterListener(this, &BombPreviewManager::OnApplied);
}

void BombPreviewManager::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_UI_BombPreviewUpdate::UnregisterListener(this, &BombPreviewManager::OnPreviewUpdate);
  GEvent_UI_BombDropped::UnregisterListener(this, &BombPreviewManager::OnDropped);
  GEvent_Data_BombApplied::UnregisterListener(this, &BombPreviewManager::OnApplied);
}

void BombPreviewManager::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  SizePreview();
}

void BombPreviewManager::ShowPreview(bool shown) {
  if (PreviewGO) PreviewGO->SetActive(shown);
}

void BombPreviewManager::SizePreview() {
  // Comes before the early return, so the preview is hidden even when it cannot be sized.
  ShowPreview(false);
  const int size = PuzzleSize();
  if (!MainGridRT || !PreviewRT || size <= 0) return;
  float width = MainGridRT->transform.Width();
  const float height = MainGridRT->transform.Height();
  const engine::Vec2 screen = engine::Screen::Size();
  if (ResolutionChecker::ScreenOrientation == Orientation::Portrait &&
      screen.x / screen.y < 0.55f) {
    // On narrow portrait screens the width comes from the screen's proportions at a height of 1920
    // instead of from the grid: 1080 by 2340 gives about 886.
    width = 1920 / screen.y * screen.x;
  }
  const engine::Insets padding = MainGrid ? MainGrid->padding : engine::Insets{};
  // An area of 4 cells on a board of 8 takes half of each side; a grid 800 wide with paddings of
  // 10 and 20 then gives 420.
  const float side = static_cast<float>(BombPreviewSize) / static_cast<float>(size);
  Extensions::SetSize(PreviewRT->transform, width * side + std::max(padding.left, padding.right),
                      height * side + std::max(padding.top, padding.bottom));
  // Copies the finished size, so this has to follow the sizing of the preview.
  if (BombAnim_RectTransform) {
    Extensions::SetSize(BombAnim_RectTransform->transform, PreviewRT->transform.Width(),
                        PreviewRT->transform.Height());
  }
}

void BombPreviewManager::OnPreviewUpdate(const GEvent_UI_BombPreviewUpdate& event) {
  // No cell and a cell without a letter are treated alike: both hide the preview.
  Letter* letter = event.Position ? LetterAt(GridManager.Get(), *event.Position) : nullptr;
  if (!letter) {
    ShowPreview(false);
    return;
  }
  ShowPreview(true);
  const Cardinal area(letter->myPosition, PuzzleSize(), GridManager.Get(), BombPreviewSize);
  if (PreviewRT) {
    // The position depends on the finger only through the side of the centre letter it is on, so
    // the preview jumps from corner to corner.
    PreviewRT->transform.SetWorldPosition(area.clampMousePositionToMedianPos(event.MousePosition));
  }
}

void BombPreviewManager::OnDropped(const GEvent_UI_BombDropped& event) {
  // Done before the tests, so that a refused drop clears the preview too.
  ShowPreview(false);
  if (!event.Valid || !event.Position) return;
  Letter* letter = LetterAt(GridManager.Get(), *event.Position);
  if (!letter) return;
  // The area that the bomb covers: from (Left.X, Top.Y) to (Right.X, Bottom.Y). The bomb changes
  // no letter in it.
  const Cardinal area(letter->myPosition, PuzzleSize(), GridManager.Get(), BombPreviewSize,
                      event.MousePosition);
  (void)area;
}

void BombPreviewManager::OnApplied(const GEvent_Data_BombApplied&) {
  if (BombAnim_RectTransform && PreviewRT) {
    // Hiding the preview did not move it, so its position still marks the place of the last
    // update.
    BombAnim_RectTransform->transform.SetWorldPosition(PreviewRT->transform.WorldPosition());
  }
  if (BombAnim_Animator && BombAnim_Animator->HasState("Explosion")) {
    BombAnim_Animator->Play("Explosion");
  }
}

}  // namespace game
