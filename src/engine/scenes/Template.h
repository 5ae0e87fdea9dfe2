#pragma once

#include <memory>

#include "engine/objects/Object.h"
#include "engine/scenes/Resources.h"

namespace engine {

/// A tree of objects that is authored as assets/templates/NAME.json and stays outside the world, to
/// be copied into it.
class Template : public Asset {
 public:
  static std::shared_ptr<Template> LoadAsset(const std::string& name);

  explicit Template(std::unique_ptr<Object> root) : root_(std::move(root)) {}

  Object& Root() const { return *root_; }

 private:
  std::unique_ptr<Object> root_;
};

}  // namespace engine
