#pragma once

#include "driver/Player.h"

namespace journeys {

/// As the match service would start a stage: a match session of six words, in the game scene,
/// with the time it takes to come in.
void StartMatchStage(driver::Player& player);

}  // namespace journeys
