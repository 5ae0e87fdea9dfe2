#include "engine/scenes/Placement.h"

#include <map>

namespace engine {

void ApplyAnchorName(Transform& transform, const Json& name) {
  static const std::map<std::string, Rect> kAnchors = {
      {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
      {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},          {"right-edge", {{1, 0}, {1, 1}}},
      {"row", {{0, 0.5f}, {1, 0.5f}}},          {"column", {{0.5f, 0}, {0.5f, 1}}},
  };
  const auto found = kAnchors.find(name.AsString());
  if (found == kAnchors.end()) {
    std::string known;
    for (const auto& anchor : kAnchors) known += " " + anchor.first;
    name.Fail("unknown anchor \"" + name.AsString() + "\"; use one of:" + known);
  }
  transform.anchorMin = found->second.min;
  transform.anchorMax = found->second.max;
  transform.pivot = found->second.Center();
}

void ApplyMargin(Transform& transform, const Insets& margin) {
  const Rect offsets = margin.Shrink({});
  for (const Axis axis : {Axis::X, Axis::Y}) {
    if (transform.anchorMin[axis] == transform.anchorMax[axis]) continue;
    transform.size[axis] = offsets.Size()[axis];
    transform.position[axis] = offsets.min[axis] + transform.size[axis] * transform.pivot[axis];
  }
}

}  // namespace engine
