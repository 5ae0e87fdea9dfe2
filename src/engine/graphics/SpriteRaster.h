#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/Sprite.h"

namespace engine {

/// One graphic's hold on the texture of its sprite. While the size shown changes from frame to
/// frame it makes do with one that is near; once it rests, the sprite is rasterised to fit.
class SpriteRaster {
 public:
  void Update(const std::shared_ptr<Sprite>& sprite, Vec2 pixels);

  const std::shared_ptr<const Texture>& Get() const { return texture_; }
  bool IsResizing() const { return resizing_; }

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<const Texture> texture_;
  Vec2 pixels_;
  std::uint64_t frame_ = 0;
  bool resizing_ = false;
};

}  // namespace engine
