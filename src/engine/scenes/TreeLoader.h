#pragma once

// Builds trees of objects from scene and template files, whose form docs/content.md describes. The
// trees are detached, so no hook has run; every reference and action in them has been checked. A
// broken file throws DataError.

#include <memory>
#include <string>

#include "engine/objects/Object.h"

namespace engine {

/// A nameless object whose children are the scene's roots.
std::unique_ptr<Object> LoadSceneTree(const std::string& name);

/// Null if there is no such file.
std::unique_ptr<Object> LoadTemplateTree(const std::string& name);

}  // namespace engine
