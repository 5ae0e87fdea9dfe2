#pragma once

#include "engine/records/Record.h"

namespace game {

/// The screen area that a theme value belongs to. Stored as its number.
enum class ThemeSourceEnum { Game, Home, LoadingScreen, Calendar, PopUps, Tournaments, WinPanel };

inline engine::EnumNames<ThemeSourceEnum> NamesOf(ThemeSourceEnum) {
  using enum ThemeSourceEnum;
  return {{"Game", Game},         {"Home", Home},     {"LoadingScreen", LoadingScreen},
          {"Calendar", Calendar}, {"PopUps", PopUps}, {"Tournaments", Tournaments},
          {"WinPanel", WinPanel}};
}

/// The kind of a theme value.
enum class ThemeSourceMembersEnum { Sprites, Colors, Strings, Floats };

inline engine::EnumNames<ThemeSourceMembersEnum> NamesOf(ThemeSourceMembersEnum) {
  using enum ThemeSourceMembersEnum;
  return {{"Sprites", Sprites}, {"Colors", Colors}, {"Strings", Strings}, {"Floats", Floats}};
}

}  // namespace game
