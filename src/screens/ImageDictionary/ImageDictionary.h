#pragma once

#include <memory>
#include <string>

#include "core/SerializableDictionary.h"
#include "engine/graphics/Sprite.h"
#include "engine/scenes/Settings.h"
#include "ui/Themes/ThemeDictionaries.h"

namespace game {

class ImageDictionary;

/// Pictures by key, as the image dictionary keeps them. `unfolded` is for authoring tools.
class ImageSerDic : public SerializableDictionary<std::string, std::shared_ptr<engine::Sprite>> {
 public:
  bool unfolded = false;
};

/// Holds the one image dictionary of the run.
class ImageDictionary_Template : public engine::Settings {
 public:
  static constexpr auto prefsPathFromResources = "ImageDictionary";
  /// Where authoring tools keep the file.
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "ImageDictionary.json";

  /// The loaded dictionary. Without one it is read now, so a missing file is looked for again at
  /// every call.
  static std::shared_ptr<ImageDictionary> instance();
  static void SetSingletonInstanceTo(std::shared_ptr<ImageDictionary> asset) {
    _instance = std::move(asset);
  }
  static std::string AssetLocation() { return std::string(folder) + "/" + fileName; }

 private:
  static inline std::shared_ptr<ImageDictionary> _instance;
};

/// settings/ImageDictionary.json: pictures and colours that code asks for by name.
class ImageDictionary final : public ImageDictionary_Template {
 public:
  ImageSerDic ImagesDictionary;
  ColorSerDic ColorsDictionary;

  /// Null, with no message, for a key that is not there.
  static std::shared_ptr<engine::Sprite> GetImage(const std::string& key);
  /// Black for a key that is not there, which is logged.
  static engine::Color GetColor(const std::string& key);

  void ListFields(engine::FieldList& list) override {
    list("ImagesDictionary", ImagesDictionary);
    list("ColorsDictionary", ColorsDictionary);
  }
};

}  // namespace game

template <>
struct engine::Codec<game::ImageSerDic>
    : engine::Codec<game::SerializableDictionary<std::string, std::shared_ptr<engine::Sprite>>> {};
