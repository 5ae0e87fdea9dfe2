#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

/// Opens `first`, and `second` as well unless the player has left the game within `wait` seconds
/// of the game's clock: an app that takes the address leaves the game, a missing one does not.
/// `*busy` is set from the start of the try to its end, and a try begun meanwhile opens nothing.
/// `*appLeft`, which the owner sets whenever the player leaves, is cleared as the try begins, so
/// only a leave during the wait counts. Each log line begins with `who` and ": ". The flags belong
/// to the component that runs the task, and outlive it.
engine::Task OpenTwoTries(std::string who, bool* busy, bool* appLeft, std::string first,
                          std::string second, float wait);

}  // namespace game
