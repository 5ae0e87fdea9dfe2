#include "GameFlow/RadaLink/SharedPuzzleCheck.h"

namespace game {

// Placeholders until shared links are built.
std::string SharedPuzzleCheck::Problem(const RadaLinkData&) { return "not checked yet"; }

}  // namespace game
