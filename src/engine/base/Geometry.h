#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

enum class Axis { X, Y };

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](Axis axis) { return axis == Axis::X ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::X ? x : y; }

  float Length() const { return std::sqrt(x * x + y * y); }
  /// The same direction at length 1; zero stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
  friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// An upright rectangle, given by its two extreme corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Empty() const { return !(min.x < max.x && min.y < max.y); }

  /// Includes the low edges only, so that no point lies in two rectangles that touch.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }

  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  /// The smallest rectangle that holds both this one and the point.
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)},
            {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  /// What remains of a rectangle whose y grows upward.
  constexpr Rect Shrink(const Rect& rect) const {
    return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
  }

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// A map from one plane to another: where the unit vectors and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  /// The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
  /// Nothing when the map flattens the plane, as a scale of 0 does.
  std::optional<Affine> Inverse() const;

  /// Applies `inner` first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
