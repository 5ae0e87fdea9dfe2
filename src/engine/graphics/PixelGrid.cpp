#include "engine/graphics/PixelGrid.h"

namespace engine {
namespace {

/// Halves are common, and must all go the same way whatever their float noise.
float Whole(float pixels) { return std::floor(pixels + 0.504f); }

/// `snap(low, high)` moves the two edges on one axis, which it gets in pixels.
template <class Snap>
Rect Snapped(Rect rect, const Affine& toScreen, const Snap& snap) {
  if (rect.Empty()) return rect;
  const auto snapAxis = [&](float& min, float& max, float scale, float origin) {
    // In a mirror, counting pixels backwards keeps the edges in order.
    if (scale < 0) origin = -origin;
    scale = std::abs(scale);
    float low = min * scale + origin, high = max * scale + origin;
    snap(low, high);
    min = (low - origin) / scale;
    max = (std::max(high, low + 1) - origin) / scale;
  };
  snapAxis(rect.min.x, rect.max.x, toScreen.xAxis.x, toScreen.origin.x);
  snapAxis(rect.min.y, rect.max.y, toScreen.yAxis.y, toScreen.origin.y);
  return rect;
}

}  // namespace

Rect PixelGrid::SnapEdges(const Rect& rect) const {
  return Snapped(rect, toScreen_, [](float& low, float& high) {
    low = Whole(low);
    high = Whole(high);
  });
}

Rect PixelGrid::SnapKeepingSize(const Rect& rect) const {
  return Snapped(rect, toScreen_, [](float& low, float& high) {
    const float size = Whole(high - low);
    low = Whole((low + high - size) / 2);
    high = low + size;
  });
}

}  // namespace engine
