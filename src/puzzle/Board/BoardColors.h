#pragma once

#include <string>

#include "ui/Themes/ThemeManager.h"

namespace game {

/// A colour of the current theme's game area; transparent before the themes are known or when
/// the theme lacks it.
inline engine::Color BoardColor(const std::string& name) {
  const auto theme = ThemeManager::GetTheme();
  return theme ? theme->GetColor(name, ThemeSourceEnum::Game) : engine::Color{};
}

/// The colour that a listed word's line takes by its colour name, if the theme has it.
inline const engine::Color* LineColorNamed(const std::string& colorUsed) {
  const auto theme = ThemeManager::GetTheme();
  return theme ? theme->ColorDic_LineRenderers.TryGetValue(colorUsed) : nullptr;
}

}  // namespace game
