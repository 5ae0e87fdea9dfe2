#pragma once

#include <memory>

#include "engine/graphics/DrawList.h"
#include "engine/objects/Component.h"

namespace engine {

/// A layer of canvases. Those of a deeper camera lie over those of a shallower one, and those of a
/// camera that is not live are not shown. Every camera sees the world as Screen describes it.
class Camera : public Component {
 public:
  int depth = 0;
  /// The scene's own camera. Its pictures also show the canvases that name no camera.
  bool main = false;
  /// Its canvases appear only in its pictures, and the pointer does not reach them.
  bool offscreen = false;

  /// The first live camera that is marked as `main`; null if there is none.
  static Camera* Main();

  void ListFields(FieldList& list) override;

  /// Its canvases as they stand now, over transparency, with the whole screen squeezed into that
  /// size. Throws std::invalid_argument for a size below 1.
  Bitmap TakePicture(int width, int height);
  /// The same at the screen's size, in one texture that is redrawn only when something in it has
  /// changed. Null for a graphic that asks while it is being drawn into this very picture.
  std::shared_ptr<const Texture> LivePicture();

 private:
  std::shared_ptr<Texture> picture_ = std::make_shared<Texture>(Bitmap());
  DrawList drawn_;
  DrawList next_;
  bool drawing_ = false;
};

}  // namespace engine
