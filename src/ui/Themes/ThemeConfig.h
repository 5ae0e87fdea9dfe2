#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/Themes/ThemeSourceEnum.h"

namespace game {

struct ThemeConfig {
  static constexpr auto DEFAULT_THEME_ID = "defaultTheme";
  /// Fields of a theme, outside its areas, that tools show too, under this heading.
  static constexpr std::array EXTRA_EDITOR_CONFIG{"ColorDic_LineRenderers"};
  static constexpr auto EXTRA_EDITOR_CONFIG_SOURCE_NAME = "Others";
};

/// The keys that each area of a theme holds, of each kind.
struct ThemeDefinition {
  /// A new list; empty for an area that holds nothing of that kind.
  static std::vector<std::string> GetElements(ThemeSourceEnum source,
                                              ThemeSourceMembersEnum member);
};

}  // namespace game
