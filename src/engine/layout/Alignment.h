#pragma once

#include "engine/base/Geometry.h"
#include "engine/records/Record.h"

namespace engine {

/// Where content sits in a rectangle that it does not fill.
enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

/// The share of the spare room that lies to the left of the content, and above it: 0, 0.5 or 1.
constexpr Vec2 SpareRoomBefore(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

inline EnumNames<Alignment> NamesOf(Alignment) {
  using enum Alignment;
  return {{"top-left", TopLeft},        {"top", Top},
          {"top-right", TopRight},      {"left", Left},
          {"center", Center},           {"right", Right},
          {"bottom-left", BottomLeft},  {"bottom", Bottom},
          {"bottom-right", BottomRight}};
}

}  // namespace engine
