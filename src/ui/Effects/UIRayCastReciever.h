#pragma once

#include "engine/graphics/Graphic.h"

namespace game {

/// Draws nothing at any colour, yet stops the pointer: an invisible blocker.
class UIRayCastReciever : public engine::Graphic {
 public:
  UIRayCastReciever() { catchesPointer = true; }

  void BuildMesh(engine::Mesh&, const engine::PlacedGraphic&) override {}
};

}  // namespace game
