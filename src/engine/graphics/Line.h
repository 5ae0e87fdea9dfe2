#pragma once

#include <vector>

#include "engine/graphics/Gradient.h"
#include "engine/graphics/Graphic.h"

namespace engine {

/// A stroke with round ends and corners, drawn at its object's place in the tree. It covers no
/// pixel twice unless it runs back over itself.
class Line : public Graphic {
 public:
  /// In the world, wherever its object is. With no length between them, the line is a dot.
  std::vector<Vec2> points;
  /// In world units.
  float width = 0.1f;
  /// From the first point to the last, by distance; tinted with `color`.
  Gradient gradient;
  /// Among lines that follow one another with no other graphic between, the higher lies on top.
  int sortingOrder = 0;

  void ListFields(FieldList& list) override;
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;

 private:
  /// Only kept for its memory.
  std::vector<Vec2> corners_;
};

}  // namespace engine
