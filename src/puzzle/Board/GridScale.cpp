/*
 * Lays the board's cells out in two passes. The X pass only scales the members, and the other pass
 * places the cells on both axes, since ForEachCell hands over both insets at once.
 */
#include "puzzle/Board/GridScale.h"

#include "engine/records/Record.h"

namespace game {

void GridScale::ListFields(engine::FieldList& list) {
  GridGroup::ListFields(list);
  list("originalCellSize", originalCellSize);
}

void GridScale::Arrange(engine::Axis axis) {
  if (axis == engine::Axis::X) {
    for (engine::Object* member : Members())
      member->transform.scale = {ScaleSize_X(), ScaleSize_Y()};
    return;
  }
  ForEachCell([this](engine::Object& member, engine::Vec2 inset, engine::Vec2) {
    SetInsetAndSizeFromParentEdge(member, Edge::Left, inset.x, originalCellSize.x, cellSize.x);
    SetInsetAndSizeFromParentEdge(member, Edge::Top, inset.y, originalCellSize.y, cellSize.y);
  });
}

void GridScale::SetInsetAndSizeFromParentEdge(engine::Object& cell, Edge edge, float inset,
                                              float originalSize, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const auto a = vertical ? engine::Axis::Y : engine::Axis::X;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  engine::Transform& transform = cell.transform;
  transform.anchorMin[a] = transform.anchorMax[a] = far ? 1.0f : 0.0f;
  transform.size[a] = originalSize;
  const float pivot = transform.pivot[a];
  // The pivot is offset by the scaled `size`, not by the design size just stored. With inset 60,
  // size 50 and pivot 0.5 it lands at 85 from the left edge, or at -85 from the top one.
  transform.position[a] = far ? -inset - (1 - pivot) * size : inset + pivot * size;
}

}  // namespace game
