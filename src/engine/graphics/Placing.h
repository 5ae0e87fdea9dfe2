#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"

namespace engine {

class Camera;
class Object;

/// Every live graphic on a canvas that is shown, back to front, as the tree stands now. Drawing and
/// the pointer both go by this list, so what is seen is what is hit.
std::vector<PlacedGraphic> PlaceGraphics();

/// The same for the canvases of one camera, whether or not it is shown.
std::vector<PlacedGraphic> PlaceGraphics(const Camera& camera);

/// The same for one tree of the world alone, such as a screen that stands in for all the rest.
/// `root` must be one of the world's roots.
std::vector<PlacedGraphic> PlaceGraphics(const Object& root);

}  // namespace engine
