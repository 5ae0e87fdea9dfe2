#pragma once

#include <string>

#include "app/Options.h"
#include "engine/base/Signal.h"

/// A scene that uses every widget of the engine, to be looked at and played with. It is no part of
/// the game.
namespace gallery {

/// Makes the gallery's content and components known, and makes it the first scene.
void Install(app::Options& options);

/// What happens in it, in a few words each time: "count 2", "paused", "quit".
inline engine::Signal<const std::string&> happened;

}  // namespace gallery
