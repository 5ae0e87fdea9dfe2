/*
 * Shifts an element along one axis as the screen differs from the size it was designed for. Each
 * enabling and each resolution change recomputes the whole shift, but only its difference from the
 * one already applied is added, so repeated calls don't pile up.
 */
#include "screens/Widgets/UICapsuleScalerMover.h"

#include "core/Screen/ResolutionChecker.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"

namespace game {

void UICapsuleScalerMover::ListFields(engine::FieldList& list) {
  list("rectTransform", rectTransform);
  list("Direction", Direction);
  list("OriginalResolution", OriginalResolution);
}

void UICapsuleScalerMover::OnEnabled() {
  if (!rectTransform) rectTransform = Owner();
  Scale();
  if (ResolutionChecker::i()) {
    // Removed before being added, so that enabling again can't subscribe twice.
    ResolutionChecker::OnScreenResolutionChanged.Remove(this, &UICapsuleScalerMover::Scale);
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &UICapsuleScalerMover::Scale);
  }
}

void UICapsuleScalerMover::OnDisabled() {
  ResolutionChecker::OnScreenResolutionChanged.Remove(this, &UICapsuleScalerMover::Scale);
}

void UICapsuleScalerMover::Scale() {
  const engine::Vec2 screen = engine::Screen::Size();
  // On a screen 2400 high against 1920 this is 120. A smaller screen makes it negative, which
  // moves the element against its direction.
  const float vertical = (screen.y - OriginalResolution.y) * 0.25f;
  const float horizontal = (screen.x - OriginalResolution.x) * 0.25f;
  engine::Vec2 shift;
  switch (Direction) {
    case ScalerMoverDirectionEnum::Up:
      shift = {0, vertical};
      break;
    case ScalerMoverDirectionEnum::Down:
      shift = {0, -vertical};
      break;
    case ScalerMoverDirectionEnum::Left:
      shift = {-horizontal, 0};
      break;
    case ScalerMoverDirectionEnum::Right:
      shift = {horizontal, 0};
      break;
    default:
      return;
  }
  // If the shift was 120 and is now 60, the element moves by -60. Changes made to the position by
  // others are kept, since nothing is set outright.
  AddXPos(shift.x - applied_.x);
  AddYPos(shift.y - applied_.y);
  applied_ = shift;
}

void UICapsuleScalerMover::AddYPos(float amount) {
  if (rectTransform) rectTransform->transform.position.y += amount;
}

void UICapsuleScalerMover::AddXPos(float amount) {
  if (rectTransform) rectTransform->transform.position.x += amount;
}

}  // namespace game
