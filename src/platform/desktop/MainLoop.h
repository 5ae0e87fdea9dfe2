#pragma once

#include "engine/Engine.h"
#include "platform/desktop/Window.h"

namespace platform {

/// Runs frames until the window is closed, a quit signal arrives or the game asks to end; then
/// tells the game that it quits.
///
/// It sleeps between frames: 60 come in a second while anything happens, a few on a still screen
/// until the next event, and none while the window is minimised.
void RunUntilQuit(engine::Engine& engine, Window& window);

}  // namespace platform
