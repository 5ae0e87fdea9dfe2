#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"
#include "puzzle/IntVector.h"

namespace game {

/// The icon of a power-up that the player drags from its button onto the board. While it is held
/// it follows the finger and tells its owner, every frame, which cell lies under the finger; when
/// the finger lifts it tells the cell of the drop and goes back to its place. It knows nothing of
/// what the power-up costs or does: its owner gives the check and hears the reports.
///
/// One icon at most is dragged at a time in the whole scene, and ForceStop cancels that drag.
class DragDropGrid : public engine::Component, public engine::PressHandler {
 public:
  using CellReport = std::function<void(std::optional<IntVector>, engine::Vec2)>;

  /// Stops catching the pointer while dragged, so that the letters under it hear the finger.
  engine::Handle<engine::Graphic> myGraphic;
  /// What follows the finger.
  engine::Handle<engine::Object> MovedRT;
  /// Where the icon goes while dragged; without one it keeps its parent.
  engine::Handle<engine::Object> ReparentRT;
  /// Marks the place to return to.
  engine::Handle<engine::Object> OriginalPosRT;

  /// Told once when a drag ends by a release: the cell under the finger, if any, and the finger's
  /// world point.
  CellReport OnDropOverGrid;
  /// Told every frame of a drag, and once with no cell when a drag is cancelled.
  CellReport OnUpdateOverGrid;
  /// Whether the power-up may be used now; unset passes.
  std::function<bool()> MoneyCheker;
  /// A press was refused: false when the level's time stands still, true when the check failed.
  std::function<void(bool)> OnCheckFailed;

  /// The icon being dragged.
  static inline engine::Handle<DragDropGrid> draggedItem;
  /// Accepted presses not yet released.
  static int amountOfTouches() { return touches_; }
  /// A press is in progress. The controller refuses the settings and the way out meanwhile.
  static inline bool dragging = false;
  static inline engine::Signal<> OnForceStop;

  /// Every enabled icon cancels its drag.
  static void ForceStop() { OnForceStop.Emit(); }
  void ForcedStop();

  engine::Vec2 OriginalPosition() const;
  engine::Camera* Camera();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent&) override {}
  bool IsButton() const override { return true; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void SetTouches(int touches);
  engine::Task ReadParentLater();
  /// The cell under the finger and the finger's world point.
  static std::optional<IntVector> HoveredCell();
  static engine::Vec2 PointerWorld();
  /// Catches the pointer again, under its own parent, at its place.
  void Rest();
  /// Ends this icon's drag without a drop.
  void CancelDrag();

  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> OriginalParent;

  static inline int touches_ = 0;
};

}  // namespace game
