#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/records/Record.h"

namespace game {

/// A cell of the grid, or a step from one cell to another: column X, row Y, rows counted downward.
struct IntVector {
  int X = 0;
  int Y = 0;

  static const IntVector Zero;
  static const IntVector DIR_NONE;
  static const IntVector DIR_HORIZONTAL_FW;
  static const IntVector DIR_VERTICAL_FW;
  static const IntVector DIR_DIAGONAL_UP_FW;
  static const IntVector DIR_DIAGONAL_DOWN_FW;
  static const IntVector DIR_HORIZONTAL_BW;
  static const IntVector DIR_VERTICAL_BW;
  static const IntVector DIR_DIAGONAL_DOWN_BW;
  static const IntVector DIR_DIAGONAL_UP_BW;

  constexpr IntVector() = default;
  constexpr IntVector(int x, int y) : X(x), Y(y) {}

  /// The order means nothing; it lets a cell be a key.
  auto operator<=>(const IntVector&) const = default;

  constexpr IntVector operator+(IntVector other) const { return {X + other.X, Y + other.Y}; }
  constexpr IntVector operator-(IntVector other) const { return {X - other.X, Y - other.Y}; }
  constexpr IntVector operator-() const { return {-X, -Y}; }
  constexpr IntVector operator*(int k) const { return {X * k, Y * k}; }
  friend constexpr IntVector operator*(int k, IntVector v) { return v * k; }
  /// Component by component.
  constexpr IntVector operator*(IntVector other) const { return {X * other.X, Y * other.Y}; }
  /// Component by component, in single precision, rounded to the nearest with halves to even. A
  /// zero component of the divisor is not allowed.
  IntVector operator/(IntVector other) const;

  constexpr IntVector Abs() const { return {X < 0 ? -X : X, Y < 0 ? -Y : Y}; }
  /// Each component as -1, 0 or 1: from one end of a word to the other, its step.
  constexpr IntVector Normalize() const { return {(X > 0) - (X < 0), (Y > 0) - (Y < 0)}; }
  /// The steps between two cells of one straight line.
  constexpr int Magnitude() const {
    const IntVector a = Abs();
    return a.X > a.Y ? a.X : a.Y;
  }
  /// Diagonal, or zero.
  constexpr bool isSquared() const { return Abs().X == Abs().Y; }

  /// Such as "(3,-1)".
  std::string ToString() const;

  void ListFields(engine::FieldList& list) {
    list("X", X);
    list("Y", Y);
  }
};

inline constexpr IntVector IntVector::Zero{0, 0};
inline constexpr IntVector IntVector::DIR_NONE{0, 0};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_FW{1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_FW{0, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_FW{1, -1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_FW{1, 1};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_BW{-1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_BW{0, -1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_BW{-1, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_BW{-1, -1};

}  // namespace game

template <>
struct std::hash<game::IntVector> {
  std::size_t operator()(game::IntVector v) const noexcept {
    const auto x = static_cast<std::uint32_t>(v.X);
    const auto y = static_cast<std::uint32_t>(v.Y);
    return std::hash<std::uint64_t>{}((std::uint64_t{x} << 32) | y);
  }
};
