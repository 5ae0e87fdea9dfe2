/*
 * Lays a hole over the tutorial's target while the inherited entry and pulse run. The entry starts
 * at once; the placing is a separate task that acts at the end of the same frame, and a missing
 * target only skips the placing.
 */
#include "screens/Tutorial/TutorialComponent_Focus.h"

#include <algorithm>

#include "core/Extensions/Rectangles.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"

namespace game {

void TutorialComponent_Focus::StartComponent(Tutorial&, Report report) {
  if (_Target.ImSet()) Start(PlaceAtEndOfFrame());
  EnterAndPulse(std::move(report));
}

engine::Task TutorialComponent_Focus::PlaceAtEndOfFrame() {
  // Waiting lets the frame's other updates settle the target's place and size before they are
  // read. The target may go meanwhile, so PlaceHole looks it up again.
  co_await engine::EndOfFrame();
  PlaceHole();
}

void TutorialComponent_Focus::PlaceHole() {
  const engine::Object* target = _Target.gameObject();
  if (!target || !Mask_RT) return;
  engine::Transform& hole = Mask_RT->transform;
  const engine::Vec2 p = GiveMeCorrectPosition(_Target);
  const bool ui = _Target.Type == AnimPositionType::UI_Element;
  if (ui) Extensions::SetAnchors(hole, {0.5f, 0.5f}, {0.5f, 0.5f});
  hole.SetWorldPosition(p);
  if (!ui) return;
  float w = target->transform.Width();
  float h = target->transform.Height();
  // The offset comes after squaring: a 120 by 80 target with an offset of (10, 10) gives 130 by
  // 130, or 130 by 90 unsquared.
  if (Squared) w = h = std::max(w, h);
  Extensions::SetSize(hole, w + Offset_Vector.x, h + Offset_Vector.y);
  hole.rotation = target->transform.rotation;
  // Set again so that the hole ends on the point whatever the new size and rotation did to its
  // position.
  hole.SetWorldPosition(p);
}

void TutorialComponent_Focus::ListFields(engine::FieldList& list) {
  TutorialPulsingComponent::ListFields(list);
  list("Masked", Masked);
  list("Mask_RT", Mask_RT);
  list("Masked_RT", Masked_RT);
  list("_Target", _Target);
  list("Offset_Vector", Offset_Vector);
  list("Squared", Squared);
}

}  // namespace game
