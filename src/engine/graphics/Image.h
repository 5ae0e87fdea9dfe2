#pragma once

#include <memory>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/SpriteRaster.h"
#include "engine/layout/LayoutSource.h"

namespace engine {

class Patch;

/// Shows a sprite, tinted, in its object's rectangle; with no sprite, a plain rectangle.
class Image : public Graphic, public LayoutSource {
 public:
  enum class Fit {
    /// Fills the rectangle. Of a sprite with a border only the middle stretches.
    Stretch,
    /// Keeps its shape, as large as fits, in the middle.
    Contain,
    /// Keeps its shape and fills the rectangle; what sticks out is cut off.
    Cover,
  };
  enum class Side { Left, Right, Bottom, Top };

  std::shared_ptr<Sprite> sprite;
  Fit fit = Fit::Stretch;
  /// Scales the sprite's border. One that does not fit shrinks evenly, so that corners stay round.
  float borderScale = 1;
  /// The share of the picture that is shown, counted from one side.
  float fill = 1;
  Side fillFrom = Side::Left;
  /// Keeps an upright picture sharp. Turn it off for one that drifts slowly, or it moves in steps.
  bool snapsToPixels = true;

  void ListFields(FieldList& list) override;
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override;

  /// Prefers the sprite's own size, unless it is sliced or anything else on the object has a say.
  SizeRequest RequestSize(Axis axis) override;
  int LayoutPriority() const override { return -1; }

 protected:
  void OnDisabled() override { raster_ = {}; }

 private:
  bool IsSliced() const { return sprite && fit == Fit::Stretch && sprite->Border() != Insets{}; }
  /// Where the whole picture lies.
  Rect PictureArea(const Rect& rect) const;
  /// The size, in units, at which the sprite would look as its corners do.
  Vec2 UnstretchedSize(const Rect& area) const;
  /// The part of the picture that is not cut off.
  Rect Window(const Rect& rect, const Rect& area) const;
  void Slice(Patch& patch, Vec2 unstretched) const;

  SpriteRaster raster_;
};

inline EnumNames<Image::Fit> NamesOf(Image::Fit) {
  using enum Image::Fit;
  return {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}};
}

inline EnumNames<Image::Side> NamesOf(Image::Side) {
  using enum Image::Side;
  return {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}};
}

}  // namespace engine
