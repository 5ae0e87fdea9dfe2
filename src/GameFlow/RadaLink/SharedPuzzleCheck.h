#pragma once

#include <string>

#include "GameFlow/RadaLink/RadaLinkData.h"

namespace game {

/// A link's key ships with the game, so anyone can make one: what a link asks for is checked before
/// anything is built from it. Everything that this game's own sender makes passes.
namespace SharedPuzzleCheck {

/// The longest time limit that the level's clock can show.
inline constexpr int kMaxTimeSeconds = 999;

/// Empty when the recipe is one that this game could have sent; otherwise what is wrong with it.
std::string Problem(const RadaLinkData& link);

}  // namespace SharedPuzzleCheck

}  // namespace game
