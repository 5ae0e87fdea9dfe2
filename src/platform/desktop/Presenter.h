#pragma once

#include <memory>

#include "engine/graphics/DrawList.h"
#include "platform/desktop/Viewport.h"

struct SDL_Window;

namespace platform {

/// Puts frames on a window.
class Presenter {
 public:
  /// Draws with the graphics card if there is one, and else with the engine's own rasteriser, since
  /// SDL's software renderer neither filters textures nor places vertices between pixels.
  static std::unique_ptr<Presenter> For(SDL_Window* window);

  virtual ~Presenter() = default;
  virtual void Show(const engine::DrawList& list, const Viewport& viewport) = 0;
};

}  // namespace platform
