#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Maths.h"

namespace engine {

/// Whole pixels of a picture, counted from its top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  /// The pixels of a surface that a rectangle in screen points, whose y grows upward, covers.
  static PixelRect Nearest(const Rect& rect, int surfaceWidth, int surfaceHeight) {
    const auto column = [&](float at) { return std::clamp(RoundToInt(at), 0, surfaceWidth); };
    const auto row = [&](float at) { return std::clamp(RoundToInt(at), 0, surfaceHeight); };
    return {column(rect.min.x), surfaceHeight - row(rect.max.y),
            std::max(column(rect.max.x) - column(rect.min.x), 0),
            std::max(row(rect.max.y) - row(rect.min.y), 0)};
  }

  bool Empty() const { return width <= 0 || height <= 0; }
  Rect ToRect() const {
    return Rect::FromSize({static_cast<float>(x), static_cast<float>(y)},
                          {static_cast<float>(width), static_cast<float>(height)});
  }

  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
