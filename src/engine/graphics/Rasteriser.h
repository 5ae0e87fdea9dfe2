#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

namespace engine {

/// Draws a list over what the target holds, which may be transparent, and as a graphics card would:
/// a pixel belongs to a triangle if its centre does, so triangles that share an edge neither
/// overlap nor leave a gap. What lies outside the target is left out.
void Rasterise(const DrawList& list, Bitmap& target);

}  // namespace engine
