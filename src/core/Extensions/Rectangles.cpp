/*
 * Resizes and moves rectangles through their pivot, anchors and extents. An engine position is
 * that of the pivot, so placing a corner means working out where the pivot must go. Functions that
 * change the pivot or anchors while keeping the place read the old values first and write the
 * position last.
 */
#include "core/Extensions/Rectangles.h"

namespace game::Extensions {
namespace {

using engine::Transform;
using engine::Vec2;

/// `corner` is a fraction of the rectangle, as the pivot is.
void PlaceCorner(Transform& trans, Vec2 corner, Vec2 place) {
  // For a size of 100 by 40, a centred pivot and the left bottom corner wanted at (10, 10), the
  // pivot goes to (60, 30).
  trans.SetLocalPosition(place + (trans.pivot - corner) * GetSize(trans));
}

}  // namespace

void SetWidth(Transform& trans, float newSize) { trans.SetExtent(engine::Axis::X, newSize); }
void SetHeight(Transform& trans, float newSize) { trans.SetExtent(engine::Axis::Y, newSize); }

void SetSize(Transform& trans, float x, float y) {
  SetWidth(trans, x);
  SetHeight(trans, y);
}

void SetSize(Transform& trans, Vec2 newSize) { SetSize(trans, newSize.x, newSize.y); }

void SetDefaultScale(Transform& trans) { trans.scale = {1, 1}; }

void SetPivotAndAnchors(Transform& trans, Vec2 aVec) {
  // Unlike SetAnchors and SetPivot, this does not restore the position or size afterwards.
  trans.pivot = trans.anchorMin = trans.anchorMax = aVec;
}

void SetAnchors(Transform& trans, Vec2 AnchorMin, Vec2 AnchorMax) {
  // Both values are read before the anchors change, because they depend on them.
  const Vec2 size = GetSize(trans);
  const Vec2 place = trans.LocalPosition();
  trans.anchorMin = AnchorMin;
  trans.anchorMax = AnchorMax;
  trans.size = size;
  trans.SetLocalPosition(place);
}

void SetPivot(Transform* trans, Vec2 pivot) {
  if (!trans) return;
  // Moving the pivot from 0.5 to 0 on a width of 100 shifts the position by -50, which leaves the
  // edges where they were.
  const Vec2 place = trans->LocalPosition() + (pivot - trans->pivot) * GetSize(*trans);
  trans->pivot = pivot;
  trans->SetLocalPosition(place);
}

void SetLeftBottomPosition(Transform& trans, Vec2 newPos) { PlaceCorner(trans, {0, 0}, newPos); }
void SetLeftTopPosition(Transform& trans, Vec2 newPos) { PlaceCorner(trans, {0, 1}, newPos); }
void SetRightBottomPosition(Transform& trans, Vec2 newPos) { PlaceCorner(trans, {1, 0}, newPos); }
void SetRightTopPosition(Transform& trans, Vec2 newPos) { PlaceCorner(trans, {1, 1}, newPos); }

}  // namespace game::Extensions
