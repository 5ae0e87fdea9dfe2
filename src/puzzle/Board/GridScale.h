#pragma once

#include "engine/layout/GridGroup.h"

namespace game {

/// The board's grid: it puts each cell where a grid of `cellSize` would, but keeps the cell at its
/// design size and scales it, so that a letter and its bubbles shrink or grow together.
class GridScale : public engine::GridGroup {
 public:
  enum class Edge { Left, Right, Top, Bottom };

  /// The size that a cell's content is designed at.
  engine::Vec2 originalCellSize{100, 100};

  float ScaleSize_X() const { return cellSize.x / originalCellSize.x; }
  float ScaleSize_Y() const { return cellSize.y / originalCellSize.y; }

  void ListFields(engine::FieldList& list) override;
  void Arrange(engine::Axis axis) override;

  /// Places one cell along the axis of `edge`, `inset` from that edge, at its design size
  /// `originalSize`, where a cell of `size` would have its pivot.
  static void SetInsetAndSizeFromParentEdge(engine::Object& cell, Edge edge, float inset,
                                            float originalSize, float size);
};

}  // namespace game
