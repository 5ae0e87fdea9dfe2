#pragma once

#include <optional>

#include "engine/graphics/Graphic.h"

namespace engine {

/// A bar between two characters of the Text beside it, in that text's colour.
class Caret : public Graphic {
 public:
  /// The index of the code point that it stands before. With none it is not shown.
  std::optional<std::size_t> before;

  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;
};

}  // namespace engine
