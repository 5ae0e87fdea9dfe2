/*
 * Holds what layout groups share: choosing the members, adding the padding to what they ask for,
 * and anchoring them to the left or top edge. Measure stores its result per axis, and RequestSize
 * returns that until the next Measure.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/AspectFitter.h"
#include "engine/layout/LayoutElement.h"

namespace engine {
namespace {

bool TakesPart(const Object& child) {
  if (!child.IsActiveInHierarchy() || child.GetLive<AspectFitter>()) return false;
  const auto* element = child.GetLive<LayoutElement>();
  return !element || !element->ignoreLayout;
}

}  // namespace

void LayoutGroup::ListFields(FieldList& list) {
  list("padding", padding);
  list("childAlignment", childAlignment);
}

void LayoutGroup::Measure(Axis axis) {
  SizeRequest request = MeasureMembers(axis);
  // Negative padding could take the sum below zero, which CombinedRequest would pass over as no
  // answer.
  request.minimum = std::max(0.0f, request.minimum + padding.Total()[axis]);
  request.preferred = std::max(0.0f, request.preferred + padding.Total()[axis]);
  (axis == Axis::X ? width_ : height_) = request;
}

std::span<Object* const> LayoutGroup::Members() {
  members_.clear();
  for (const auto& child : Owner().Children()) {
    if (TakesPart(*child)) members_.push_back(child.get());
  }
  return members_;
}

float LayoutGroup::StartInset(Axis axis, float spare) const {
  const float edge = axis == Axis::X ? padding.left : padding.top;
  // Spare room may be negative: content 20 too long starts 10 before the edge if centred.
  return edge + spare * SpareRoomBefore(childAlignment)[axis];
}

void LayoutGroup::Resize(Object& member, Axis axis, float extent) {
  Transform& transform = member.transform;
  transform.anchorMin[axis] = transform.anchorMax[axis] = axis == Axis::X ? 0 : 1;
  transform.size[axis] = extent;
}

void LayoutGroup::Place(Object& member, Axis axis, float inset, float extent) {
  Resize(member, axis, extent);
  // Positions count upwards from the top edge. An inset of 10 and an extent of 30 put the low edge
  // at -40, and a pivot in the middle at -25.
  const float lowEdge = axis == Axis::X ? inset : -inset - extent;
  member.transform.position[axis] = lowEdge + extent * member.transform.pivot[axis];
}

}  // namespace engine
