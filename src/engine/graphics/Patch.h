#pragma once

#include <array>

#include "engine/graphics/Mesh.h"

namespace engine {

/// A rectangle of picture that can be sliced, cropped and given soft edges before it is meshed.
class Patch {
 public:
  /// `uv` is as for Mesh::AddQuad.
  explicit Patch(const Rect& area, const Rect& uv = {{0, 0}, {1, 1}});

  /// Keeps the two ends of an axis from stretching: the `low` units at its low end show `lowShare`
  /// of the picture, and likewise at the high end. At most once for an axis, and first.
  void Slice(Axis axis, float low, float lowShare, float high, float highShare);
  /// Cuts off what lies outside the window; the rest stays where it is.
  void Crop(const Rect& window);
  /// Fades the outline over the width of a pixel, so that it looks smooth at any angle and between
  /// pixels. At most once, and last.
  void Soften(Vec2 pixelsPerUnit);

  void AddTo(Mesh& mesh, Rgba8 color) const;

 private:
  /// A line across the patch.
  struct Cut {
    float position;
    float uv;
    float opacity;
  };

  /// The cuts along one axis, in order; none if nothing is left.
  struct Cuts {
    std::array<Cut, 6> at;
    int count;

    float Low() const { return at[0].position; }
    float High() const { return at[count - 1].position; }
    float UvAt(float position) const;
    void Crop(float low, float high);
    void Soften(float pixel);
  };

  bool Empty() const { return x_.count == 0 || y_.count == 0; }

  Cuts x_;
  Cuts y_;
};

}  // namespace engine
