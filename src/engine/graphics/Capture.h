#pragma once

#include <span>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphic.h"

namespace engine {

/// The screen as the tree stands now, over opaque black.
Bitmap CaptureScreen();
/// Only these graphics, as PlaceGraphics gives them, over opaque black.
Bitmap CaptureScreen(std::span<const PlacedGraphic> graphics);

/// A part of that, given in screen points; its size is rounded up to whole pixels, and is black
/// beyond the screen. Throws std::invalid_argument if it is empty or absurdly large.
Bitmap CaptureScreen(const Rect& area);

}  // namespace engine
