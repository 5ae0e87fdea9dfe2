#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "puzzle/IntVector.h"

namespace game {

/// The bomb's button: its icon is dragged onto the board, where the preview shows the 4 x 4 area
/// under the finger, and a drop on a cell spends one "Bomb" if the player has one. The drop leaves
/// the letters as they are. The icon drags whatever the stock, so that the player sees the area.
class BombButton : public GC_Satellite, public IHintButton_HasAnimation, public IisHint {
 public:
  engine::Handle<DragDropGrid> myDrag;
  engine::Handle<engine::Animator> BombAnimator;
  /// The button's own, for the refusal.
  engine::Handle<engine::Animator> TemplateAnim;

  int GetInventory() const;
  void UpdatePosition(std::optional<IntVector> cell, engine::Vec2 point);
  void FinalPosition(std::optional<IntVector> cell, engine::Vec2 point);
  void FailedCheck_listener(bool moneyCheckFailed);
  void LaunchHintEvent();
  /// It shows no count.
  void UpdateText() {}

  bool CanAnimate() override { return true; }
  void Animate() override;

  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
