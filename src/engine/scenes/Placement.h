#pragma once

#include "engine/objects/Transform.h"
#include "engine/records/Record.h"

namespace engine {

/// Sets the anchors and the pivot from a name such as "top-left" or "fill". Throws
/// DataError for an unknown name.
void ApplyAnchorName(Transform& transform, const Json& name);

/// Keeps the given distances from the anchors on each axis along which the rectangle stretches.
void ApplyMargin(Transform& transform, const Insets& margin);

}  // namespace engine
