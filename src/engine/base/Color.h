#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Maths.h"

namespace engine {

/// A colour as pictures and vertices hold it. The alpha is not multiplied in.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

/// A colour with channels from 0 to 1; transparent unless given.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color From(Rgba8 c) {
    const auto unit = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
  }
  /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Rgba8 ToRgba8() const {
    // Rounds half up; adding a half before truncating would round a little under a half up too.
    const auto byte = [](float v) {
      const float scaled = Clamp01(v) * 255;
      const auto whole = static_cast<std::uint8_t>(scaled);
      return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1
                                                                                  : whole);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  friend constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
  }
  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  friend constexpr Color operator*(Color c, float k) { return c * Color{k, k, k, k}; }
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
