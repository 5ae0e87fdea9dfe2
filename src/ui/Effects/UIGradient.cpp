/*
 * Recolours a built mesh vertex by vertex. Each position becomes a fraction of the placed
 * rectangle, is projected on the gradient's direction, folded at the offset and used to blend the
 * two colours.
 */
#include "ui/Effects/UIGradient.h"

#include <cmath>

#include "engine/records/Record.h"

namespace game {

void UIGradient::ModifyMesh(engine::Mesh& mesh, const engine::PlacedGraphic& placed) {
  if (!IsEnabled()) return;
  const engine::Vec2 origin = placed.rect.min;
  const float width = placed.rect.Width();
  const float height = placed.rect.Height();

  constexpr float kRadians = 0.017453292f;
  const float angle = _m_angle * kRadians;
  engine::Vec2 direction{std::cos(angle), std::sin(angle)};
  if (!m_ignoreRatio && width > 0 && height > 0) {
    // At 45 degrees in a 200 by 100 rectangle, (0.707, 0.707) becomes (0.354, 0.707), and (0.447,
    // 0.894) once its length is 1 again.
    direction.x = direction.x * height / width;
    const float length = std::hypot(direction.x, direction.y);
    if (length > 0) direction = {direction.x / length, direction.y / length};
  }

  for (engine::Vertex& vertex : mesh.vertices) {
    // A rectangle of no width or height puts every vertex in its middle on that axis.
    const float u = width > 0 ? (vertex.position.x - origin.x) / width : 0.5f;
    const float v = height > 0 ? (vertex.position.y - origin.y) / height : 0.5f;
    // The cosine weighs the height: at angle 0 this is v, at 90 it is u.
    const float along = direction.y * (u - 0.5f) + direction.x * (v - 0.5f) + 0.5f;
    // With offset 0.5, 0.2 and 0.8 both give 0.3. Slanted directions can pass 1 at the corners,
    // hence the clamp.
    const float t = engine::Clamp01(std::abs(along - _m_offset));
    const engine::Color blend = _m_color2 * (1 - t) + _m_color1 * t;
    vertex.color = (Multiply ? engine::Color::From(vertex.color) * blend : blend).ToRgba8();
  }
}

void UIGradient::ListFields(engine::FieldList& list) {
  list("_m_color1", _m_color1);
  list("_m_color2", _m_color2);
  list("m_angle", _m_angle);
  list("m_ignoreRatio", m_ignoreRatio);
  list("_m_offset", _m_offset);
  list("Multiply", Multiply);
}

}  // namespace game
