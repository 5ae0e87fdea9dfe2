/*
 * Replaces the points or the colours of an engine line, keeping nothing of the old ones.
 */
#include "core/Extensions/Lines.h"

#include <stdexcept>

namespace game::Extensions {

void SetStartEnd(engine::Line& l, Vec3 start, Vec3 end) {
  // The depth of both ends is dropped.
  SetStartEnd(l, ToVector2(start), ToVector2(end), 0);
}

void SetStartEnd(engine::Line& l, engine::Vec2 start, engine::Vec2 end, int extraPoints) {
  if (extraPoints < 0) throw std::invalid_argument("a line needs at least its two ends");
  l.points.assign(1, start);
  // With ends at 0 and 10 and extraPoints 4 there are five gaps, so the points fall at 2, 4, 6 and
  // 8.
  for (int k = 1; k <= extraPoints; ++k) {
    l.points.push_back(start + (end - start) * static_cast<float>(k) /
                                   (static_cast<float>(extraPoints) + 1.0f));
  }
  l.points.push_back(end);
}

void SetColors(engine::Line& l, engine::Color color) { l.gradient = color; }

void SetColors(engine::Line& l, const std::vector<GradientColor>& gradients) {
  if (gradients.empty()) return;
  std::vector<engine::Gradient::Key> keys;
  // The engine's key takes the time first, the reverse of GradientColor.
  for (const auto& [color, time] : gradients) keys.push_back({time, color});
  l.gradient = engine::Gradient(std::move(keys));
}

}  // namespace game::Extensions
