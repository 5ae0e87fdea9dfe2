/*
 * Draws what a camera shows into a texture that it keeps between calls. Each request builds a new
 * draw list and compares it with the one last drawn; the pixels are rasterised again only when the
 * two differ.
 */
#include "engine/graphics/Camera.h"

#include <utility>

#include "engine/graphics/Placing.h"
#include "engine/graphics/Rasteriser.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : World::FindAll<Camera>()) {
    if (camera->main && camera->IsLive()) return camera;
  }
  return nullptr;
}

void Camera::ListFields(FieldList& list) {
  list("depth", depth);
  list("main", main);
  list("offscreen", offscreen);
}

Bitmap Camera::TakePicture(int width, int height) {
  LivePicture();
  return picture_->Pixels().Resized(width, height);
}

std::shared_ptr<const Texture> Camera::LivePicture() {
  // Building the list can lead back here through a graphic that shows this very picture; the flag
  // ends that recursion.
  if (std::exchange(drawing_, true)) return nullptr;
  BuildDrawList(next_, PlaceGraphics(*this));
  drawing_ = false;

  if (next_ != drawn_) {
    // Swapping keeps the memory of both lists in use: the next build clears and refills the older
    // one.
    std::swap(next_, drawn_);
    Bitmap pixels(drawn_.width, drawn_.height);
    Rasterise(drawn_, pixels);
    picture_->Edit() = std::move(pixels);
  }
  return picture_;
}

}  // namespace engine
