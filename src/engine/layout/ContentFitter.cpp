/*
 * Sets its object's extent on each axis that is not free from the combined request of the object's
 * layout sources, and reports a changed size once layout is done.
 */
#include "engine/layout/ContentFitter.h"

#include <utility>

#include "engine/layout/LayoutSource.h"

namespace engine {

void ContentFitter::ListFields(FieldList& list) {
  list("width", width);
  list("height", height);
}

std::optional<float> ContentFitter::FittedExtent(Axis axis) const {
  const Mode mode = axis == Axis::X ? width : height;
  if (mode == Mode::Free) return std::nullopt;
  const SizeRequest request = CombinedRequest(Owner(), axis);
  return mode == Mode::Minimum ? request.minimum : request.preferred;
}

void ContentFitter::Fit(Axis axis) {
  if (const auto extent = FittedExtent(axis)) Owner().transform.SetExtent(axis, *extent);
}

void ContentFitter::OnLaidOut() {
  const Vec2 size{Owner().transform.Width(), Owner().transform.Height()};
  // The new size is stored before the call, so OnResized runs once for each change found.
  if (std::exchange(lastSize_, size) != size) OnResized();
}

}  // namespace engine
