/*
 * Stretches its object over the whole parent, then resets one axis so that the shape has the
 * wanted ratio.
 */
#include "engine/layout/AspectFitter.h"

namespace engine {

void AspectFitter::ListFields(FieldList& list) {
  list("mode", mode);
  list("aspectRatio", aspectRatio);
}

void AspectFitter::Fit() {
  Transform& transform = Owner().transform;
  transform.anchorMin = transform.position = transform.size = {};
  transform.anchorMax = {1, 1};
  if (!std::isnormal(aspectRatio) || aspectRatio < 0) return;

  const Vec2 room{transform.Width(), transform.Height()};
  // In a room of 200 by 100 at ratio 1, Inside sets the width to 100 and Cover the height to 200.
  const bool roomIsWider = room.x > room.y * aspectRatio;
  if (roomIsWider == (mode == Mode::Inside)) {
    transform.SetExtent(Axis::X, room.y * aspectRatio);
  } else {
    transform.SetExtent(Axis::Y, room.x / aspectRatio);
  }
}

}  // namespace engine
