#pragma once

#include "core/Extensions/Lines.h"
#include "engine/base/Color.h"
#include "engine/graphics/Graphic.h"
#include "ui/Effects/IUI_GrandientAnimable.h"

namespace game {

/// Colours the graphics on its object with a linear gradient between two colours, at any angle. At
/// angle 0 it runs from the second colour at the bottom to the first at the top, at 90 from the
/// left to the right. An offset folds it: at 0.5 the second colour lies in the middle.
class UIGradient : public engine::MeshEffect,
                   public IUI_GrandientAnimable,
                   public IUI_GrandientAnimable_HasColors {
 public:
  engine::Color _m_color1 = engine::Color::White();
  engine::Color _m_color2 = engine::Color::White();
  /// In degrees.
  float _m_angle = 0;
  /// When false, the direction is corrected for the rectangle's shape.
  bool m_ignoreRatio = true;
  float _m_offset = 0;
  /// Tints the graphic's own colours; when false, replaces them.
  bool Multiply = true;

  void ModifyMesh(engine::Mesh& mesh, const engine::PlacedGraphic& placed) override;

  float m_offset() const override { return _m_offset; }
  void m_offset(float value) override { _m_offset = value; }
  float m_angle() const override { return _m_angle; }
  void m_angle(float value) override { _m_angle = value; }
  engine::Color m_color1() const override { return _m_color1; }
  void m_color1(engine::Color value) override { _m_color1 = value; }
  engine::Color m_color2() const override { return _m_color2; }
  void m_color2(engine::Color value) override { _m_color2 = value; }

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
