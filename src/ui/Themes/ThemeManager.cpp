/*
 * Builds the lookup of themes by id and keeps track of the current one, falling back to the
 * default theme for an unknown id.
 */
#include "ui/Themes/ThemeManager.h"

#include "ui/Themes/ThemeConfig.h"

namespace game {

void ThemeManager::Init(const std::shared_ptr<game::ThemeDic>& dic) {
  ThemeDic.emplace();
  DefaultTheme = nullptr;
  if (dic) {
    for (const Theme& theme : dic->_themes) {
      if (!theme) continue;
      (*ThemeDic)[theme->themeID] = theme;
      // Of two themes with one id the later wins, here as in the map.
      if (theme->themeID == ThemeConfig::DEFAULT_THEME_ID) DefaultTheme = theme;
    }
  }
  CurrentSelectedTheme = ThemeConfig::DEFAULT_THEME_ID;
}

ThemeManager::Theme ThemeManager::GetTheme(const std::string& themeID) {
  if (ThemeDic) {
    if (const auto found = ThemeDic->find(themeID); found != ThemeDic->end()) return found->second;
  }
  return DefaultTheme;
}

bool ThemeManager::SelectTheme(const std::string& themeID) {
  const Theme theme = GetTheme(themeID);
  // Set before the signal, so a listener that calls GetTheme() gets the new theme.
  CurrentSelectedTheme = theme ? theme->themeID : std::string(ThemeConfig::DEFAULT_THEME_ID);
  OnThemeChanged.Emit(theme);
  return theme && theme->themeID == themeID;
}

}  // namespace game
