/*
 * Compares vectors and colours within a tolerance and measures the angle between vectors. The
 * three-component versions reuse the flat ones for x and y and treat z separately.
 */
#include "core/Extensions/Vectors.h"

#include "engine/base/Maths.h"

namespace game::Extensions {

using engine::Approximately;
using engine::Vec2;

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

bool Aprox(Vec2 v, Vec2 other) {
  return Approximately(v.x, other.x) && Approximately(v.y, other.y);
}

bool Aprox(Vec3 v, Vec3 other) {
  return Aprox(ToVector2(v), ToVector2(other)) && Approximately(v.z, other.z);
}

bool CompareVector2(Vec2 v, Vec2 o, float error) {
  const Vec2 difference = Abs(v - o);
  // The comparison is strict, so with an error of 0 even equal vectors do not match.
  return difference.x < error && difference.y < error;
}

bool CompareVector3(Vec3 v, Vec3 o, float error) {
  return CompareVector2(ToVector2(v), ToVector2(o), error) && std::abs(v.z - o.z) < error;
}

bool CompareColor(engine::Color t, engine::Color o, float margin) {
  // Here the margin itself counts, so a margin of 0 accepts equal colours.
  const auto near = [margin](float a, float b) { return std::abs(a - b) <= margin; };
  return near(t.r, o.r) && near(t.g, o.g) && near(t.b, o.b) && near(t.a, o.a);
}

float AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
  constexpr float kNoLength = 1e-15f;
  const float lengths = std::sqrt(Dot(vec1, vec1) * Dot(vec2, vec2));
  // Avoids dividing by zero or by a vanishing product of lengths.
  if (lengths < kNoLength) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
  const float cosine = std::clamp(Dot(vec1, vec2) / lengths, -1.0f, 1.0f);
  const float angle = engine::Degrees(std::acos(cosine));
  // From (1, 0) to (0, 1) the result is 90; with the two swapped it is -90.
  return vec2.y < vec1.y ? -angle : angle;
}

}  // namespace game::Extensions
