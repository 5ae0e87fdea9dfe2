#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/objects/Object.h"

namespace engine {

/// The object of the topmost graphic that catches the pointer at a Screen point; null if none does.
Object* ObjectUnder(Vec2 point);

/// False at and below a canvas group that is not interactable.
bool GroupsAllowInteraction(const Object& object);

/// The nearest object at or above `object` that has a live `Handler`. Null if there is none, or if
/// a canvas group keeps that one from responding.
template <class Handler>
Object* HandlingObject(Object* object) {
  while (object && !object->GetLive<Handler>()) object = object->Parent();
  return object && GroupsAllowInteraction(*object) ? object : nullptr;
}

struct ReachableButton {
  Object* object = nullptr;
  /// In Screen points. A tap within a pixel of its centre reaches the button.
  Rect rect;
};

/// Every interactable button that a tap could reach now, back to front.
std::vector<ReachableButton> ReachableButtons();
/// The same among a choice of graphics, as PlaceGraphics gives them.
std::vector<ReachableButton> ReachableButtons(std::span<const PlacedGraphic> graphics);

}  // namespace engine
