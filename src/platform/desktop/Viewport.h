#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace platform {

/// Where in a window the phone's screen lies: all of it, or between side bars if it is wider than a
/// tablet. Window points are pixels from the top left.
class Viewport {
 public:
  static constexpr engine::Rgba8 kBarColor{0x23, 0x30, 0x4A, 0xFF};

  /// Also gives engine::Screen its size.
  static Viewport Fit(int windowWidth, int windowHeight);

  int WindowWidth() const { return windowWidth_; }
  int Left() const { return (windowWidth_ - width_) / 2; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;
  engine::Rect ToWindow(const engine::Rect& screenRect) const;
  /// A picture of the screen, with the bars beside it.
  engine::Bitmap Framed(const engine::Bitmap& screen) const;

 private:
  int windowWidth_ = 1;
  int width_ = 1;
  int height_ = 1;
};

}  // namespace platform
