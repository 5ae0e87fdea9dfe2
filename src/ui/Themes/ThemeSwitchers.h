#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "ui/Effects/IUI_GrandientAnimable.h"
#include "ui/Themes/ThemeItem.h"

namespace game {

/// Applies one value of the current theme to one element each time it is enabled. It does not
/// follow a later change of theme.
class ThemeSwitcher : public engine::Component {
 public:
  std::string element;
  ThemeSourceEnum source = ThemeSourceEnum::Game;

  /// With a null theme, the current one.
  virtual void UpdateTheme(std::shared_ptr<ThemeItem> theme = nullptr) = 0;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override { UpdateTheme(); }
  /// The given theme, else the current one; null if there is none.
  static std::shared_ptr<ThemeItem> Resolve(std::shared_ptr<ThemeItem> theme);
  /// Warns that the element has no `what`, and answers null.
  std::nullptr_t NoTarget(std::string_view what) const;
};

/// The colour `element` of the area `source`, on a graphic. A missing colour is transparent.
class ThemeColorSwitcher final : public ThemeSwitcher {
 public:
  /// With none, the graphic on this object.
  engine::Handle<engine::Graphic> graphicToChange;

  void UpdateTheme(std::shared_ptr<ThemeItem> theme = nullptr) override;
  void ListFields(engine::FieldList& list) override;
};

/// The sprite `element` of the area `source`, on an image. Without the sprite the image is
/// disabled.
class ThemeImageSwitcher final : public ThemeSwitcher {
 public:
  engine::Handle<engine::Image> imageToChange;

  void UpdateTheme(std::shared_ptr<ThemeItem> theme = nullptr) override;
  void ListFields(engine::FieldList& list) override;
};

enum class TGCS_Color { Color1, Color2 };

inline engine::EnumNames<TGCS_Color> NamesOf(TGCS_Color) {
  return {{"Color1", TGCS_Color::Color1}, {"Color2", TGCS_Color::Color2}};
}

/// The colour `element` of the area `source`, as one end of a gradient.
class ThemeGradientColorSwitcher final : public ThemeSwitcher {
 public:
  engine::Handle<IUI_GrandientAnimable_HasColors> gradientToUse;
  TGCS_Color targetColor = TGCS_Color::Color1;

  void UpdateTheme(std::shared_ptr<ThemeItem> theme = nullptr) override;
  void ListFields(engine::FieldList& list) override;
};

/// The look of text that the string `element` of the area `source` names, on a text. An empty
/// element is looked up too, and finds the first look.
class ThemeTMPSwitcher final : public ThemeSwitcher {
 public:
  engine::Handle<engine::Text> tmpToChange;

  void UpdateTheme(std::shared_ptr<ThemeItem> theme = nullptr) override;
  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
