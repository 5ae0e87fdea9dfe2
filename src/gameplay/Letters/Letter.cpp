#include "gameplay/Letters/Letter.h"

// Placeholder until the letters are built.

namespace game {

void Letter::Force_EndDrag() { Dragging = false; }

}  // namespace game
