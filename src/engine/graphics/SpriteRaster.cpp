/*
 * Settles for a nearby raster while the size keeps changing and fetches an exact one in the first
 * later frame without a change, which needs Update to be called then too.
 */
#include "engine/graphics/SpriteRaster.h"

#include "engine/tasks/Time.h"

namespace engine {

void SpriteRaster::Update(const std::shared_ptr<Sprite>& sprite, Vec2 pixels) {
  const bool changed = sprite != sprite_ || pixels != pixels_;
  if (changed || (resizing_ && Time::Frame() != frame_)) {
    // A change after a gap of a frame or more counts as a jump, not as resizing, and gets the
    // exact raster at once.
    resizing_ = changed && sprite == sprite_ && Time::Frame() <= frame_ + 1;
    texture_ = resizing_ ? sprite->TextureNear(pixels) : sprite->TextureFor(pixels);
    sprite_ = sprite;
    pixels_ = pixels;
  }
  frame_ = Time::Frame();
}

}  // namespace engine
