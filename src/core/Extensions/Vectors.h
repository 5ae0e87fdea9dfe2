#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace game {

/// A point with a depth. The engine is flat, and shows only x and y.
struct Vec3 {
  /// Always three numbers, so that a pair in braces can only be an engine::Vec2.
  constexpr Vec3(float across, float up, float depth) : x(across), y(up), z(depth) {}

  bool operator==(const Vec3&) const = default;

  float x, y, z;
};

namespace Extensions {

constexpr engine::Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
constexpr Vec3 ToVector3(engine::Vec2 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 SetZTo(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 ClampZTo0(Vec3 v) { return SetZTo(v, 0); }

/// The sign of the components' sum; that of 0 is 1.
constexpr float VectorSign(Vec3 v) { return v.x + v.y + v.z >= 0 ? 1 : -1; }
constexpr float VectorSign(engine::Vec2 v) { return VectorSign(ToVector3(v, 0)); }

engine::Vec2 Abs(engine::Vec2 v);
Vec3 Abs(Vec3 v);

/// Whether no component differs by more than rounding would explain.
bool Aprox(engine::Vec2 v, engine::Vec2 other);
bool Aprox(Vec3 v, Vec3 other);
/// Whether each component differs by less than `error`.
bool CompareVector2(engine::Vec2 v, engine::Vec2 o, float error);
bool CompareVector3(Vec3 v, Vec3 o, float error);
/// Whether each channel differs by `margin` or less.
bool CompareColor(engine::Color t, engine::Color o, float margin);

/// In degrees; 0 if a vector has no length. The sign does not tell the way of turning: it is
/// negative when `vec2` has the smaller y.
float AngleBetweenVector2(engine::Vec2 vec1, engine::Vec2 vec2);

}  // namespace Extensions
}  // namespace game
