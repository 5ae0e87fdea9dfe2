#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba8 fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  Rgba8* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Rgba8* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Rgba8& At(int x, int y) { return Row(y)[x]; }
  Rgba8 At(int x, int y) const { return Row(y)[x]; }

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
