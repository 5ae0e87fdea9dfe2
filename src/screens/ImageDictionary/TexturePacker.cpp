/*
 * Lays out all pictures added so far in rows and draws them into one new atlas. AddTexture only
 * queues a picture; it has no place until PackTextures has drawn the atlas and recorded where each
 * name lies. GetImage reads those places, so sprites made before a packing belong to the former
 * atlas and must be asked for again.
 */
#include "screens/ImageDictionary/TexturePacker.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

struct Placed {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Shelves, left to right and top to bottom, in a row no wider than `limit`. Answers the places
/// and the size that holds them.
std::vector<Placed> Shelve(const std::vector<engine::Vec2>& sizes, int padding, int limit,
                           int& width, int& height) {
  std::vector<Placed> places;
  int x = 0;
  int y = 0;
  int shelf = 0;
  width = height = 0;
  for (const engine::Vec2 size : sizes) {
    const int w = std::max(1, static_cast<int>(size.x));
    const int h = std::max(1, static_cast<int>(size.y));
    // A picture wider than the limit stays at x 0, and the width answered then tells PackTextures
    // to shrink. With limit 100 and padding 1, 60x40 then 50x30 land at (0, 0) and (0, 41), 60 by
    // 71 in all.
    if (x > 0 && x + w > limit) {
      x = 0;
      y += shelf + padding;
      shelf = 0;
    }
    places.push_back({x, y, w, h});
    width = std::max(width, x + w);
    height = std::max(height, y + h);
    x += w + padding;
    shelf = std::max(shelf, h);
  }
  return places;
}

}  // namespace

TexturePacker::TexturePacker(int width, int height)
    : AtlasTexture(std::make_shared<engine::Texture>(engine::Bitmap(width, height))) {
  spritesData.clear();
}

void TexturePacker::AddTexture(const std::string& name,
                               std::shared_ptr<const engine::Texture> texture) {
  if (!texture || spritesData.contains(name) || TexturesHelper.ContainsKey(name)) return;
  TexturesHelper.Add(name, std::move(texture));
}

void TexturePacker::PackTextures(int padding, int maximumAtlasSize) {
  const int limit = std::max(1, maximumAtlasSize);
  padding = std::max(0, padding);
  const auto textures = TexturesHelper.Values();
  if (textures.empty()) return;

  // Shrinks every picture alike until the shelves fit within the limit both ways.
  float scale = 1;
  std::vector<Placed> places;
  int width = 0;
  int height = 0;
  for (;;) {
    std::vector<engine::Vec2> sizes;
    for (const auto& texture : textures) sizes.push_back(texture->Pixels().Size() * scale);
    places = Shelve(sizes, padding, limit, width, height);
    if ((width <= limit && height <= limit) || scale < 1e-3f) break;
    // Each round scales the full-size pictures anew. One that is 3000 wide under a limit of 2048
    // takes four steps, to scale 0.6561 and width 1968.
    scale *= 0.9f;
  }
  // The loop can also end at the smallest scale with the shelves still too large; what lies past
  // the limit is then not drawn.
  width = std::min(width, limit);
  height = std::min(height, limit);

  engine::Bitmap atlas(width, height);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const engine::Bitmap& source = textures[i]->Pixels();
    const Placed& place = places[i];
    const engine::Bitmap fitted = place.width == source.Width() && place.height == source.Height()
                                      ? source
                                      : source.Resized(place.width, place.height);
    for (int y = 0; y < place.height && place.y + y < height; ++y) {
      for (int x = 0; x < place.width && place.x + x < width; ++x) {
        atlas.At(place.x + x, place.y + y) = fitted.At(x, y);
      }
    }
  }
  AtlasTexture = std::make_shared<engine::Texture>(std::move(atlas));

  const engine::Vec2 size = GetAtlasSize();
  Rects.clear();
  for (const Placed& place : places) {
    const auto x = static_cast<float>(place.x), y = static_cast<float>(place.y);
    Rects.push_back(
        engine::Rect::FromSize({x / size.x, y / size.y},
                               {std::min(static_cast<float>(place.width), size.x - x) / size.x,
                                std::min(static_cast<float>(place.height), size.y - y) / size.y}));
  }
  // Pictures, places and names are matched by index, so Keys must list in the order of Values.
  const auto names = TexturesHelper.Keys();
  for (std::size_t i = 0; i < names.size(); ++i) {
    spritesData[names[i]] = SpritePackerData(names[i], Rects[i], size);
  }
}

std::shared_ptr<engine::Sprite> TexturePacker::GetImage(const std::string& name) const {
  const auto found = spritesData.find(name);
  if (found == spritesData.end()) return nullptr;
  const engine::Rect& rect = found->second.Rect;
  // A share of 100 / 300 may come back as slightly under 100 pixels, which a plain cast would turn
  // into 99.
  const engine::PixelRect region{
      static_cast<int>(std::lround(rect.min.x)), static_cast<int>(std::lround(rect.min.y)),
      static_cast<int>(std::lround(rect.Width())), static_cast<int>(std::lround(rect.Height()))};
  return std::make_shared<engine::Sprite>(AtlasTexture, region);
}

}  // namespace game
