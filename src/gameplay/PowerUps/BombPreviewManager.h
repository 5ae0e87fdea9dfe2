#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/layout/GridGroup.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "puzzle/IntVector.h"

namespace game {

class GridManager;
class Letter;
struct GEvent_UI_BombPreviewUpdate;
struct GEvent_UI_BombDropped;
struct GEvent_Data_BombApplied;

/// The square that shows, while the bomb is dragged, the 4 x 4 cells that a drop would cover, and
/// the explosion that an applied bomb plays there.
class BombPreviewManager : public GC_Satellite {
 public:
  /// A cell of the board with its four neighbours, or with the corners of an area around it.
  struct CardinalGridPosition {
    IntVector Center, Top, Bottom, Left, Right;
    Letter* LeftLetter = nullptr;
    Letter* RightLetter = nullptr;
    Letter* TopLetter = nullptr;
    Letter* BottomLetter = nullptr;
    Letter* CenterLetter = nullptr;
    int Diameter = 0;

    /// The centre, kept `Diameter` / 2 cells from the edges of a board of side `size`, and its four
    /// neighbours.
    CardinalGridPosition(IntVector center, int size, GridManager* board, int diameter);
    /// The same, with the corners of the `diameter`-wide area that reaches towards `finger`.
    CardinalGridPosition(IntVector center, int size, GridManager* board, int diameter,
                         engine::Vec2 finger);

    /// The corner that the centre shares with its neighbours on the finger's side. A neighbour
    /// that a small board lacks counts as the centre itself.
    engine::Vec2 clampMousePositionToMedianPos(engine::Vec2 finger) const;
  };

  static constexpr int BombPreviewSize = 4;

  engine::Handle<engine::Object> PreviewGO;
  engine::Handle<engine::Object> PreviewRT;
  engine::Handle<engine::Object> MainGridRT;
  engine::Handle<engine::GridGroup> MainGrid;
  engine::Handle<game::GridManager> GridManager;
  engine::Handle<engine::Animator> BombAnim_Animator;
  engine::Handle<engine::Object> BombAnim_RectTransform;

  /// The side of the level's board; 0 without a puzzle.
  int PuzzleSize();

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;

 private:
  void SizePreview();
  void OnPreviewUpdate(const GEvent_UI_BombPreviewUpdate& event);
  void OnDropped(const GEvent_UI_BombDropped& event);
  void OnApplied(const GEvent_Data_BombApplied& event);
  void ShowPreview(bool shown);
};

}  // namespace game
