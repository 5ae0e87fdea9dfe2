#pragma once

#include <memory>
#include <string>

#include "engine/scenes/Settings.h"
#include "ui/Themes/ThemeSource.h"

namespace game {

/// One theme: the look values of each screen area, and the colours of found words' lines.
class ThemeItem : public engine::Settings {
 public:
  std::string themeID;
  /// An area may be missing; asking it for a value is then logged.
  ThemeSourcesDic sources;
  /// The level session hands these out to a level's words in this order.
  WS_ColorDic ColorDic_LineRenderers;

  const std::string& ThemeID() const { return themeID; }

  /// Each answers the kind's blank when the key is missing: no sprite, a transparent colour, 0 or
  /// the empty string. Only a missing area is logged.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name, ThemeSourceEnum source) const;
  engine::Color GetColor(const std::string& name, ThemeSourceEnum source) const;
  float GetFloat(const std::string& name, ThemeSourceEnum source) const;
  std::string GetString(const std::string& name, ThemeSourceEnum source) const;

  void ListFields(engine::FieldList& list) override {
    list("themeID", themeID);
    list("sources", sources);
    list("ColorDic_LineRenderers", ColorDic_LineRenderers);
  }

 private:
  const ThemeSource* Source(ThemeSourceEnum source) const;
};

}  // namespace game
