#pragma once

#include "engine/records/Record.h"

namespace game {

/// The kind of game being played; `Menu` while there is none. Saves hold the numbers.
enum class GameType { Menu, Normal, Multiplayer, Calendar, RadaLink, Custom, Phrase };

inline engine::EnumNames<GameType> NamesOf(GameType) {
  using enum GameType;
  return {{"Menu", Menu},         {"Normal", Normal},     {"Multiplayer", Multiplayer},
          {"Calendar", Calendar}, {"RadaLink", RadaLink}, {"Custom", Custom},
          {"Phrase", Phrase}};
}

}  // namespace game
