#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// A place in a texture; the centres of its texels have whole coordinates.
struct TexelPoint {
  double x = 0;
  double y = 0;
};

/// The rasteriser's inner loops: blends colour over runs of neighbouring pixels. Each pair of
/// arguments gives a value at the first and at the last pixel of a run, which must not be empty.
class PixelRuns {
 public:
  explicit PixelRuns(int longestRun);

  void Paint(std::span<Rgba8> pixels, Rgba8 from, Rgba8 to);
  /// Filters the texture, whose edges continue outward, and tints it.
  void Paint(std::span<Rgba8> pixels, Rgba8 from, Rgba8 to, const Bitmap& texture, TexelPoint start,
             TexelPoint end);

 private:
  std::vector<Rgba8> texels_;
  std::vector<Rgba8> tints_;
};

}  // namespace engine
