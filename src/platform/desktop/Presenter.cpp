/*
 * Draws the engine's draw lists in an SDL window, in one of two ways that For chooses between. One
 * hands the batches to an accelerated SDL renderer and keeps a copy of each texture there; the
 * other rasterises into a bitmap and copies that to the window's surface. Both paint bars where
 * the viewport leaves the window uncovered. A failure while drawing is logged and the frame goes
 * on, but a window with no surface to draw on throws at the start.
 */
#include "platform/desktop/Presenter.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/graphics/Rasteriser.h"

namespace platform {
namespace {

using engine::Bitmap;
using engine::DrawList;
using engine::Texture;

using SdlRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

constexpr auto kBar = Viewport::kBarColor;

int Pitch(const Bitmap& bitmap) { return bitmap.Width() * static_cast<int>(sizeof(engine::Rgba8)); }

void Check(bool succeeded) {
  if (!succeeded) engine::Log::Error(std::string("Cannot draw: ") + SDL_GetError());
}

class CardPresenter final : public Presenter {
 public:
  explicit CardPresenter(SdlRenderer renderer) : renderer_(std::move(renderer)) {
    // Holds for shapes without a texture; textures carry a blend mode of their own, set in
    // Uploaded.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  void Show(const DrawList& list, const Viewport& viewport) override {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, kBar.r, kBar.g, kBar.b, kBar.a);
    // Clearing ignores the viewport, so it colours the whole window; the black fill below then
    // covers the viewport alone and leaves the bars.
    SDL_RenderClear(renderer);
    const SDL_Rect screen{viewport.Left(), 0, viewport.Width(), viewport.Height()};
    SDL_RenderSetViewport(renderer, &screen);
    // The last batch of the previous frame left its clip set, which would cut the fill short.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);

    for (const DrawList::Batch& batch : list.batches) Draw(list, batch);
    SDL_RenderPresent(renderer);
    // Frees the copies of textures that the engine has let go.
    std::erase_if(uploads_, [](const auto& upload) { return upload.first.expired(); });
  }

 private:
  struct Upload {
    SdlTexture texture{nullptr, &SDL_DestroyTexture};
    std::uint64_t version = 0;
  };

  void Draw(const DrawList& list, const DrawList::Batch& batch) {
    // SDL checks every vertex that it is handed, so it gets only those that the batch uses.
    const auto used = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    // Indices 0 1 2 0 2 3 become six vertices in that order, drawn with no index list. The vector
    // is kept between batches for its storage.
    vertices_.clear();
    for (const int index : used) {
      const auto& [position, color, uv] = list.vertices[index];
      vertices_.push_back(
          {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_Texture* texture = batch.texture ? Uploaded(batch.texture) : nullptr;
    Check(SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), batch.indexCount, nullptr,
                             0) == 0);
  }

  SDL_Texture* Uploaded(const std::shared_ptr<const Texture>& source) {
    Upload& upload = uploads_[source];
    // A new entry has no texture yet, so the first use uploads whatever the version is. If
    // creation fails the texture stays null, and the next use tries again.
    if (upload.texture && upload.version == source->Version()) return upload.texture.get();

    const Bitmap& pixels = source->Pixels();
    // Made anew for each version, since the bitmap may have another size by now.
    upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                           pixels.Height()));
    upload.version = source->Version();
    SDL_Texture* texture = upload.texture.get();
    Check(texture && SDL_UpdateTexture(texture, nullptr, pixels.Row(0), Pitch(pixels)) == 0);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

  SdlRenderer renderer_;
  // Ordered by owner, which stays the same once a texture has expired, so the map keeps its order.
  // Declared after renderer_ so that the textures are destroyed before the renderer they belong
  // to.
  std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads_;
  std::vector<SDL_Vertex> vertices_;
};

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : window_(window) {
    if (!SDL_GetWindowSurface(window_)) {
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
  }

  void Show(const DrawList& list, const Viewport& viewport) override {
    Bitmap screen(list.width, list.height, {0, 0, 0, 255});
    engine::Rasterise(list, screen);

    // Asked for in every frame, because SDL drops the old surface when the window changes size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Borrows the pixels of screen without copying them, so screen must outlive it; freeing it
    // leaves them alone.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        screen.Row(0), screen.Width(), screen.Height(), 32, Pitch(screen), SDL_PIXELFORMAT_RGBA32);
    Check(surface && picture && Copy(*picture, *surface, viewport));
    SDL_FreeSurface(picture);
  }

 private:
  bool Copy(SDL_Surface& picture, SDL_Surface& surface, const Viewport& viewport) const {
    if (surface.w > picture.w) {
      SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, kBar.r, kBar.g, kBar.b));
    }
    // A blit reads only the position from this, so the zero size does no harm.
    SDL_Rect place{viewport.Left(), 0, 0, 0};
    // Copies the pixels as they are; SDL would otherwise blend a picture that has alpha.
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(&picture, nullptr, &surface, &place) == 0 &&
           SDL_UpdateWindowSurface(window_) == 0;
  }

  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!wanted || SDL_strcasecmp(wanted, "software") != 0) {
    // Must be set before the renderer is made. SDL otherwise turns batching off when a driver is
    // asked for by name.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
      return std::make_unique<CardPresenter>(SdlRenderer(renderer, &SDL_DestroyRenderer));
    }
    if (wanted) engine::Log::Warning(std::string("Drawing in software, not with ") + wanted);
  }
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace platform
