/*
 * Places the thumb through its anchors alone, so it keeps to its part of the parent whatever size
 * that has.
 */
#include "engine/layout/ScrollBar.h"

#include <stdexcept>

#include "engine/base/Maths.h"

namespace engine {

void ScrollBar::ListFields(FieldList& list) { list("thumb", thumb); }

void ScrollBar::Validate() {
  if (!thumb) throw std::invalid_argument("\"thumb\" must name an object");
}

void ScrollBar::Show(Axis axis, float position, float share) {
  if (!thumb) return;
  thumb->SetActive(share < 1);
  Transform& transform = thumb->transform;
  // At position 1 with a share of 0.25, the anchors run from 0.75 to 1.
  transform.anchorMin[axis] = Clamp01(position) * (1 - Clamp01(share));
  transform.anchorMax[axis] = transform.anchorMin[axis] + Clamp01(share);
  transform.position[axis] = transform.size[axis] = 0;
}

}  // namespace engine
