#pragma once

#include <memory>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"

namespace engine {

/// Stretches a texture, tinted, over its object's rectangle; with none, a plain rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;
  /// If set, what this camera sees is shown instead.
  Handle<Camera> camera;
  /// The part that is shown, within (0, 0) at the top left and (1, 1) at the bottom right.
  Rect uv{{0, 0}, {1, 1}};

  void ListFields(FieldList& list) override;
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;
};

}  // namespace engine
