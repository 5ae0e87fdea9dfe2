#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The screen's pixels as a graphic sees them from its local space.
class PixelGrid {
 public:
  /// The map must not flatten the plane.
  explicit PixelGrid(const Affine& toScreen) : toScreen_(toScreen) {}

  /// Only then can rectangles be snapped.
  bool IsUpright() const { return toScreen_.xAxis.y == 0 && toScreen_.yAxis.x == 0; }
  Vec2 PixelsPerUnit() const {
    return IsUpright() ? Vec2{std::abs(toScreen_.xAxis.x), std::abs(toScreen_.yAxis.y)}
                       : toScreen_.Scale();
  }

  /// Moves each edge to the nearest pixel boundary, so that rectangles that touch still do. What is
  /// not empty stays at least a pixel wide and high.
  Rect SnapEdges(const Rect& rect) const;
  /// Snaps to a whole size that does not depend on the place, so that it holds while moving.
  Rect SnapKeepingSize(const Rect& rect) const;

 private:
  Affine toScreen_;
};

}  // namespace engine
