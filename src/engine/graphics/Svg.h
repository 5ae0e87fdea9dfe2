#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// A drawing in SVG.
class Svg {
 public:
  /// Throws std::invalid_argument if the text has no root element that gives a usable size.
  explicit Svg(std::string_view text);

  /// The root's `width` and `height`, or else the size of its `viewBox`.
  Vec2 Size() const { return size_; }
  /// The root's `data-border`: left, top, right and bottom, or one number for all.
  const Insets& Border() const { return border_; }

  /// Stretches the drawing over that many pixels. Transparent pixels take the colour of a visible
  /// neighbour, so that filtering brings no dark fringe.
  Bitmap Draw(int width, int height) const;

 private:
  Vec2 size_;
  Rect viewBox_;
  Insets border_;
  /// The text that follows "<svg", without the attributes that decide the size.
  std::string rest_;
};

}  // namespace engine
