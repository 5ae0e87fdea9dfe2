#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/PixelRect.h"
#include "engine/graphics/Svg.h"
#include "engine/graphics/Texture.h"
#include "engine/scenes/Resources.h"

namespace engine {

/// A picture to show: the drawing assets/art/NAME.svg, or pixels that code supplies.
class Sprite : public Asset {
 public:
  /// A drawing is rasterised at no more pixels than this either way.
  static constexpr int kLargestRaster = 4096;
  /// Rasters that nobody holds are kept for later, the newest ones, up to this many bytes in all.
  static constexpr std::size_t kSpareBytes = 32 << 20;

  static std::shared_ptr<Sprite> LoadAsset(const std::string& name);

  explicit Sprite(Svg drawing);
  explicit Sprite(Bitmap pixels);
  /// A part of a texture, such as an atlas. Throws std::invalid_argument unless it lies within.
  Sprite(std::shared_ptr<const Texture> texture, const PixelRect& region);

  /// In canvas units, of which a supplied pixel is one. Never 0.
  Vec2 Size() const { return size_; }
  /// The edges that do not stretch; all 0 unless the sprite is sliced.
  Insets Border() const { return drawing_ ? drawing_->Border() : Insets{}; }

  /// The texture for showing the sprite at this many pixels. A drawing is rasterised at just that.
  std::shared_ptr<const Texture> TextureFor(Vec2 pixels);
  /// The same for a size that is changing: a few rasters serve all sizes.
  std::shared_ptr<const Texture> TextureNear(Vec2 pixels);
  /// Where the sprite lies in these textures, as for Mesh::AddQuad.
  const Rect& Uv() const { return uv_; }

 private:
  /// The living raster that is nearest in size, if it is no more than `tolerance` times off.
  std::shared_ptr<const Texture> Find(Vec2 pixels, float tolerance) const;

  Vec2 size_;
  Rect uv_{{0, 0}, {1, 1}};
  std::shared_ptr<const Texture> supplied_;
  std::optional<Svg> drawing_;
  std::vector<std::weak_ptr<const Texture>> rasters_;
};

}  // namespace engine
