#include "engine/graphics/Capture.h"

#include "engine/graphics/Rasteriser.h"

namespace engine {

Bitmap CaptureScreen() {
  DrawList list;
  BuildDrawList(list);
  Bitmap picture(list.width, list.height, Color::Black().ToRgba8());
  Rasterise(list, picture);
  return picture;
}

}  // namespace engine
