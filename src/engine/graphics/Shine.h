#pragma once

#include <memory>

#include "engine/graphics/Graphic.h"

namespace engine {

/// A soft band of light across the image on its object, and only where that is opaque.
class Shine : public MeshEffect {
 public:
  /// Sweeps the band across. At 0 and at 1 it lies just outside the rectangle.
  float location = 0;
  /// As a share of the way across.
  float width = 0.3f;
  /// Of the sweep, in degrees anticlockwise from rightward.
  float direction = -30;
  /// At the middle of the band.
  Color color = Color::White().WithAlpha(0.75f);

  void ListFields(FieldList& list) override;
  void ModifyMesh(Mesh& mesh, const PlacedGraphic& placed) override;

 private:
  /// The texture in white: vertex colours can only darken what they tint.
  std::shared_ptr<const Texture> SilhouetteOf(const std::shared_ptr<const Texture>& texture);

  std::shared_ptr<const Texture> original_;
  std::uint64_t originalVersion_ = 0;
  std::shared_ptr<const Texture> silhouette_;
};

}  // namespace engine
