#pragma once

#include <vector>

#include "core/Extensions/Vectors.h"
#include "engine/graphics/Line.h"

namespace game {

/// A colour at a place along a line or a gradient, from 0 to 1: one key of the gradient.
struct GradientColor {
  engine::Color color;
  float time = 0;
};

namespace Extensions {

void SetStartEnd(engine::Line& l, Vec3 start, Vec3 end);
/// With that many points spread evenly in between. Throws std::invalid_argument if it is negative.
void SetStartEnd(engine::Line& l, engine::Vec2 start, engine::Vec2 end, int extraPoints);

void SetColors(engine::Line& l, engine::Color color);
/// An empty list leaves the colours as they are.
void SetColors(engine::Line& l, const std::vector<GradientColor>& gradients);

}  // namespace Extensions
}  // namespace game
