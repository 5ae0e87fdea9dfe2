#pragma once

#include "engine/objects/Transform.h"

/// Sizes are the real ones, before scaling, and positions are in the parent's local space.
namespace game::Extensions {

inline float GetWidth(const engine::Transform& trans) { return trans.Width(); }
inline float GetHeight(const engine::Transform& trans) { return trans.Height(); }
inline engine::Vec2 GetSize(const engine::Transform& trans) {
  return {trans.Width(), trans.Height()};
}

/// These resize around the pivot and keep the anchors.
void SetWidth(engine::Transform& trans, float newSize);
void SetHeight(engine::Transform& trans, float newSize);
void SetSize(engine::Transform& trans, float x, float y);
void SetSize(engine::Transform& trans, engine::Vec2 newSize);

void SetDefaultScale(engine::Transform& trans);
void SetPivotAndAnchors(engine::Transform& trans, engine::Vec2 aVec);
/// The pivot stays in its place. So does the size, unless the new anchors lie apart: their distance
/// is then added to it.
void SetAnchors(engine::Transform& trans, engine::Vec2 AnchorMin, engine::Vec2 AnchorMax);
/// Leaves an unscaled rectangle where it is. Does nothing with null.
void SetPivot(engine::Transform* trans, engine::Vec2 pivot);

/// These move the rectangle so that the named corner lies at `newPos`.
void SetLeftBottomPosition(engine::Transform& trans, engine::Vec2 newPos);
void SetLeftTopPosition(engine::Transform& trans, engine::Vec2 newPos);
void SetRightBottomPosition(engine::Transform& trans, engine::Vec2 newPos);
void SetRightTopPosition(engine::Transform& trans, engine::Vec2 newPos);

}  // namespace game::Extensions
