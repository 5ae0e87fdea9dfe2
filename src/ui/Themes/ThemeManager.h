#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "ui/Themes/ThemeDic.h"

namespace game {

/// The themes of the run, and which one is current. Nothing is known until the module "Themes" has
/// read the theme list; every lookup then answers null.
class ThemeManager {
 public:
  using Theme = std::shared_ptr<ThemeItem>;
  using ThemeChangedDelegate = engine::Signal<const Theme&>::Callback;

  /// By id; absent until Init.
  static inline std::optional<std::map<std::string, Theme>> ThemeDic;
  /// The theme whose id is "defaultTheme"; null if the list has none.
  static inline Theme DefaultTheme;
  static inline std::string CurrentSelectedTheme = "defaultTheme";
  /// Told of the theme that SelectTheme made current.
  static inline engine::Signal<const Theme&> OnThemeChanged;

  /// Replaces the registry with the themes of the list; a null list gives an empty one.
  static void Init(const std::shared_ptr<game::ThemeDic>& dic);

  /// The theme of that id, else the default theme.
  static Theme GetTheme(const std::string& themeID);
  static Theme GetTheme() { return GetTheme(CurrentSelectedTheme); }
  static Theme GetDefaultTheme() { return DefaultTheme; }

  /// Makes the theme current, the default one for an unknown id, and tells the listeners. Answers
  /// whether the id was known.
  static bool SelectTheme(const std::string& themeID);
};

}  // namespace game
