#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace game {

/// Where one packed picture lies in the atlas, in pixels from its top left.
struct SpritePackerData {
  std::string Name;
  engine::Rect Rect;

  SpritePackerData() = default;
  explicit SpritePackerData(std::string name) : Name(std::move(name)) {}
  /// From a rectangle given as shares of the atlas.
  SpritePackerData(std::string name, const engine::Rect& rect, engine::Vec2 atlasSize)
      : Name(std::move(name)) {
    SetRect(rect, atlasSize);
  }

  void SetRect(const engine::Rect& rect, engine::Vec2 atlasSize) {
    Rect = engine::Rect::FromSize(rect.min * atlasSize, rect.Size() * atlasSize);
  }
};

/// Packs pictures that arrive one by one, such as players' photos, into one texture, so that they
/// are drawn from it together. It only grows: a name keeps its first picture.
class TexturePacker {
 public:
  /// Where each packed name lies; replaced when a packer is made.
  static inline std::map<std::string, SpritePackerData> spritesData;

  SerializableDictionary<std::string, std::shared_ptr<const engine::Texture>> TexturesHelper;
  std::shared_ptr<engine::Texture> AtlasTexture;
  /// Of the last packing, in the order of TexturesHelper, as shares of the atlas.
  std::vector<engine::Rect> Rects;

  TexturePacker(int width, int height);

  /// Ignored for a name that is added or packed already.
  void AddTexture(const std::string& name, std::shared_ptr<const engine::Texture> texture);
  /// Packs every texture added so far, `padding` pixels apart, into an atlas of at most
  /// maximumAtlasSize pixels a side; pictures that would not fit are scaled down, all alike. It is
  /// done when it returns.
  void PackTextures(int padding, int maximumAtlasSize);
  /// A new sprite over the atlas; null for a name that is not packed.
  std::shared_ptr<engine::Sprite> GetImage(const std::string& name) const;
  engine::Vec2 GetAtlasSize() const { return AtlasTexture->Pixels().Size(); }
  void SetRects(std::vector<engine::Rect> rects) { Rects = std::move(rects); }
};

}  // namespace game
