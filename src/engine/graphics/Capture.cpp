/*
 * Draws the screen, or a part of it, into a new bitmap. The overloads build on one another: an
 * area is cut out of a picture of the whole screen, which is made by placing the graphics, turning
 * them into a draw list and rasterising that over black.
 */
#include "engine/graphics/Capture.h"

#include <stdexcept>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Placing.h"
#include "engine/graphics/Rasteriser.h"

namespace engine {
namespace {

constexpr Rgba8 kBlack = Color::Black().ToRgba8();

}  // namespace

Bitmap CaptureScreen() { return CaptureScreen(PlaceGraphics()); }

Bitmap CaptureScreen(std::span<const PlacedGraphic> graphics) {
  DrawList list;
  BuildDrawList(list, graphics);
  Bitmap picture(list.width, list.height, kBlack);
  Rasterise(list, picture);
  return picture;
}

Bitmap CaptureScreen(const Rect& area) {
  const int width = CeilToInt(area.Width()), height = CeilToInt(area.Height());
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestImageSide) {
    throw std::invalid_argument("cannot capture an area that is empty or absurdly large");
  }
  const Bitmap screen = CaptureScreen();
  // Held in 64 bits, since an area far off the screen could take these sums beyond the range of
  // int.
  const std::int64_t left = RoundToInt(area.min.x);
  // Screen points count upwards and rows downwards: on a screen 100 high, an area 20 high whose
  // lower edge is at 30 starts at row 50.
  const std::int64_t top = std::int64_t{screen.Height()} - RoundToInt(area.min.y) - height;
  Bitmap picture(width, height, kBlack);
  for (int y = 0; y < height; ++y) {
    if (top + y < 0 || top + y >= screen.Height()) continue;
    for (int x = 0; x < width; ++x) {
      if (left + x >= 0 && left + x < screen.Width())
        picture.At(x, y) = screen.At(static_cast<int>(left + x), static_cast<int>(top + y));
    }
  }
  return picture;
}

}  // namespace engine
