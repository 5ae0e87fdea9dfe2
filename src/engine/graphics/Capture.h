#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The screen as the tree stands now, over opaque black.
Bitmap CaptureScreen();

}  // namespace engine
