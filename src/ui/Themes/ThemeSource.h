#pragma once

#include <memory>
#include <vector>

#include "ui/Themes/ThemeDictionaries.h"

namespace game {

/// Every look value of one screen area.
struct ThemeSource {
  SpriteThemeDic spriteDic;
  StringThemeDic stringsDic;
  ColorThemeDic colorsDic;
  FloatThemeDic floatsDic;

  ThemeSource() = default;
  ThemeSource(SpriteThemeDic sprites, StringThemeDic strings, ColorThemeDic colors,
              FloatThemeDic floats)
      : spriteDic(std::move(sprites)),
        stringsDic(std::move(strings)),
        colorsDic(std::move(colors)),
        floatsDic(std::move(floats)) {}
  virtual ~ThemeSource() = default;
  ThemeSource(const ThemeSource&) = default;
  ThemeSource& operator=(const ThemeSource&) = default;

  /// Every sprite of the area, in the order of its keys, for tools that pack them together.
  virtual std::vector<std::shared_ptr<engine::Sprite>> GetAtlasSprites() const {
    return spriteDic.Values();
  }

  void ListFields(engine::FieldList& list) {
    list("spriteDic", spriteDic);
    list("stringsDic", stringsDic);
    list("colorsDic", colorsDic);
    list("floatsDic", floatsDic);
  }
};

using ThemeSourcesDic = SerializableDictionary<ThemeSourceEnum, ThemeSource>;

}  // namespace game
