#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/SerializableDictionary.h"
#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"
#include "ui/Themes/ThemeSourceEnum.h"

namespace game {

/// The values of one kind that a theme area holds, by key. A stored key without a value reads as
/// the kind's blank: no sprite, a transparent colour, an empty string or 0.
template <class Value, ThemeSourceMembersEnum Kind>
class ThemeTypedDic : public SerializableDictionary<std::string, Value> {
 public:
  static constexpr ThemeSourceMembersEnum AssignedSource = Kind;

  using SerializableDictionary<std::string, Value>::SerializableDictionary;

  /// What a key gets when ClampDictionary adds it: white for a colour, else the blank.
  static Value AddedValue() {
    if constexpr (Kind == ThemeSourceMembersEnum::Colors) {
      return engine::Color::White();
    } else {
      return Value{};
    }
  }

  /// Makes the dictionary hold exactly these keys: those it had keep their values and their order,
  /// the others go, and the missing ones are added at the end. The list is left holding only the
  /// keys that were added.
  void ClampDictionary(std::vector<std::string>& updatedKeys) {
    std::vector<std::pair<std::string, Value>> kept;
    const std::vector<std::string> keys = this->Keys();
    const std::vector<Value> values = this->Values();
    for (std::size_t i = keys.size(); i-- > 0;) {
      const auto wanted = std::ranges::find(updatedKeys, keys[i]);
      if (wanted == updatedKeys.end()) continue;
      updatedKeys.erase(wanted);
      kept.emplace_back(keys[i], values[i]);
    }
    std::ranges::reverse(kept);
    this->Clear();
    for (auto& [key, value] : kept) this->Set(std::move(key), std::move(value));
    for (const std::string& key : updatedKeys) this->Set(key, AddedValue());
  }
};

using SpriteThemeDic =
    ThemeTypedDic<std::shared_ptr<engine::Sprite>, ThemeSourceMembersEnum::Sprites>;
using ColorThemeDic = ThemeTypedDic<engine::Color, ThemeSourceMembersEnum::Colors>;
using StringThemeDic = ThemeTypedDic<std::string, ThemeSourceMembersEnum::Strings>;
using FloatThemeDic = ThemeTypedDic<float, ThemeSourceMembersEnum::Floats>;

/// Named colours, in the order in which they were written.
using WS_ColorDic = SerializableDictionary<std::string, engine::Color>;

/// Named colours, as the image dictionary keeps them. `unfolded` is for authoring tools.
class ColorSerDic : public SerializableDictionary<std::string, engine::Color> {
 public:
  bool unfolded = false;
};

}  // namespace game

/// They are stored as the dictionaries they are.
template <class Value, game::ThemeSourceMembersEnum Kind>
struct engine::Codec<game::ThemeTypedDic<Value, Kind>>
    : engine::Codec<game::SerializableDictionary<std::string, Value>> {};

template <>
struct engine::Codec<game::ColorSerDic>
    : engine::Codec<game::SerializableDictionary<std::string, engine::Color>> {};
