/*
 * Builds, bounds and inverts the affine maps.
 */
#include "engine/base/Geometry.h"

#include "engine/base/Maths.h"

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(Radians(degrees));
  const float sine = std::sin(Radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // A turned rectangle may have any corner outermost, so all four are mapped: a square of side 2
  // turned by 45 degrees becomes about 2.83 wide.
  const Vec2 first = Point(rect.min);
  return Rect{first, first}
      .Including(Point(rect.max))
      .Including(Point({rect.min.x, rect.max.y}))
      .Including(Point({rect.max.x, rect.min.y}));
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = Cross(xAxis, yAxis);
  // Also refuses subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverse axes in place, and makes the old origin map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace engine
