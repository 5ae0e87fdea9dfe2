#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

/// The surface that the game is shown on.
///
/// Screen points are pixels from its lower left corner. World points are measured from its centre,
/// at 175 units of a fitted reference canvas to one world unit, so what is placed in the world
/// keeps its place on such a canvas at any screen size. In both, y grows upward.
class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kCanvasUnitsPerWorldUnit = 175;

  static Vec2 Size() { return size_; }
  static Rect Bounds() { return {{}, size_}; }
  /// In whole pixels, at least one each way.
  static void SetSize(int width, int height) {
    size_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  }

  /// The part that no notch or system bar covers; all of a window too small to have any.
  static Rect SafeArea() {
    const Rect safe = unsafe_.Shrink(Bounds());
    return safe.Empty() ? Bounds() : safe;
  }
  static void SetUnsafeEdges(const Insets& pixels) { unsafe_ = pixels; }

  /// Pixels to a unit of the reference canvas, when all of that just fits.
  static float ReferenceScale() {
    return std::min(size_.x / kReferenceSize.x, size_.y / kReferenceSize.y);
  }
  /// As on a phone whose screen has this many pixels, so that gestures scale with the window.
  static float Dpi() {
    constexpr float kReferenceDpi = 420;
    return kReferenceDpi * ReferenceScale();
  }

  static float PixelsPerWorldUnit() { return kCanvasUnitsPerWorldUnit * ReferenceScale(); }
  static Affine FromWorld() {
    return {{PixelsPerWorldUnit(), 0}, {0, PixelsPerWorldUnit()}, size_ / 2};
  }
  static Vec2 WorldToScreen(Vec2 point) { return FromWorld().Point(point); }
  static Vec2 ScreenToWorld(Vec2 point) { return (point - size_ / 2) / PixelsPerWorldUnit(); }

 private:
  static inline Vec2 size_{540, 960};
  static inline Insets unsafe_;
};

}  // namespace engine
