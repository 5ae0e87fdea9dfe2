#include "engine/objects/Transform.h"

#include "engine/objects/Object.h"
#include "engine/records/Record.h"

namespace engine {

void Transform::ListFields(FieldList& list) {
  list("anchorMin", anchorMin);
  list("anchorMax", anchorMax);
  list("pivot", pivot);
  list("position", position);
  list("size", size);
  list("scale", scale);
  list("rotation", rotation);
}

const Transform* Transform::Parent() const {
  const Object* parent = owner_.Parent();
  return parent ? &parent->transform : nullptr;
}

Rect Transform::ParentRect() const {
  const Transform* parent = Parent();
  if (!parent) return {};
  const Vec2 extent{parent->Width(), parent->Height()};
  return Rect::FromSize(-parent->pivot * extent, extent);
}

float Transform::AnchorSpan(Axis axis) const {
  const float fraction = anchorMax[axis] - anchorMin[axis];
  return fraction != 0 && Parent() ? fraction * Parent()->Extent(axis) : 0;
}

float Transform::Extent(Axis axis) const { return AnchorSpan(axis) + size[axis]; }

void Transform::SetExtent(Axis axis, float extent) { size[axis] = extent - AnchorSpan(axis); }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  size = max - min;
  position = min + size * pivot;
}

Affine Transform::ToWorld() const {
  const Affine toParent = ToParent(ParentRect());
  return Parent() ? Parent()->ToWorld() * toParent : toParent;
}

void Transform::SetWorldPosition(Vec2 point) {
  if (const auto fromWorld = (Parent() ? Parent()->ToWorld() : Affine()).Inverse()) {
    SetLocalPosition(fromWorld->Point(point));
  }
}

}  // namespace engine
