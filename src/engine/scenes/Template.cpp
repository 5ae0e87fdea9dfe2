/*
 * Wraps the tree that the loader builds from a template file in a shared asset, passing on null.
 */
#include "engine/scenes/Template.h"

#include "engine/scenes/TreeLoader.h"

namespace engine {

std::shared_ptr<Template> Template::LoadAsset(const std::string& name) {
  std::unique_ptr<Object> root = LoadTemplateTree(name);
  return root ? std::make_shared<Template>(std::move(root)) : nullptr;
}

}  // namespace engine
