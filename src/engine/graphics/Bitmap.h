#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba8 fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  Rgba8* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Rgba8* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Rgba8& At(int x, int y) { return Row(y)[x]; }
  Rgba8 At(int x, int y) const { return Row(y)[x]; }

  /// Each new pixel is the average of what it covers. Throws std::invalid_argument for a size
  /// below 1.
  Bitmap Resized(int width, int height) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
