#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

/// Limits a value to 0..1. NaN, which a progress over no time gives, becomes 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// Blends numbers, vectors or colours; gives exactly `from` up to 0 and exactly `to` from 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Whether two floats differ by no more than rounding would explain.
inline bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return a == b || std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

/// The nearest integer, halves going to the even one. Saturates; NaN gives 0.
inline int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) { return RoundToInt(std::floor(value)); }
inline int CeilToInt(double value) { return RoundToInt(std::ceil(value)); }

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

}  // namespace engine
