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

/// The cross's button. Its check refuses every press, so a tap only shakes it and, while the
/// level runs, offers free coins; the drag, the preview of the row and column and the spending of
/// a "Cross" on a drop stand ready behind that check.
class CrossButton : public GC_Satellite, public IHintButton_HasAnimation, public IisHint {
 public:
  engine::Handle<DragDropGrid> myDrag;
  engine::Handle<engine::Animator> CrossHintAnimator;
  engine::Handle<engine::Animator> TemplateAnim;

  static bool MoneyCheck() { return false; }
  int GetInventory() const;
  void UpdatePosition(std::optional<IntVector> cell, engine::Vec2 point);
  void FinalPosition(std::optional<IntVector> cell, engine::Vec2 point);
  void FailedCheck_listener(bool moneyCheckFailed);
  void LaunchHintEvent();
  void UpdateText() {}

  bool CanAnimate() override { return false; }
  void Animate() override;

  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
