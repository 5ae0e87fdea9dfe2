/*
 * Lays a screen at most three quarters as wide as it is high in the middle of a window, and
 * converts between window pixels, counted down from the top, and screen units, counted up from the
 * bottom.
 */
#include "platform/desktop/Viewport.h"

#include <algorithm>

#include "engine/graphics/Screen.h"

namespace platform {

using engine::Vec2;

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
  Viewport viewport;
  viewport.windowWidth_ = std::max(windowWidth, 1);
  viewport.height_ = std::max(windowHeight, 1);
  // A 1600 by 1000 window gives a screen 750 wide with Left() at 425; in a 540 by 960 one, 720
  // would not fit, so it takes the full 540.
  viewport.width_ = std::clamp(viewport.height_ * 3 / 4, 1, viewport.windowWidth_);
  engine::Screen::SetSize(viewport.width_, viewport.height_);
  return viewport;
}

Vec2 Viewport::ToScreen(Vec2 windowPoint) const {
  // The middle of the pixel, so that those on the edges lie inside the screen too.
  return {windowPoint.x + 0.5f - static_cast<float>(Left()),
          static_cast<float>(height_) - (windowPoint.y + 0.5f)};
}

engine::Rect Viewport::ToWindow(const engine::Rect& screenRect) const {
  // The y axis flips, so the upper edge, max.y, becomes the smaller window y.
  const Vec2 topLeft{screenRect.min.x + static_cast<float>(Left()),
                     static_cast<float>(height_) - screenRect.max.y};
  return engine::Rect::FromSize(topLeft, screenRect.Size());
}

engine::Bitmap Viewport::Framed(const engine::Bitmap& screen) const {
  engine::Bitmap window(windowWidth_, height_, kBarColor);
  // The picture must be at least Width() by Height().
  for (int y = 0; y < height_; ++y) std::copy_n(screen.Row(y), width_, window.Row(y) + Left());
  return window;
}

}  // namespace platform
