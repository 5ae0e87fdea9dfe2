#pragma once

#include "engine/base/Color.h"

namespace game {

/// A gradient whose fold and direction can be animated.
class IUI_GrandientAnimable {
 public:
  virtual float m_offset() const = 0;
  virtual void m_offset(float value) = 0;
  virtual float m_angle() const = 0;
  virtual void m_angle(float value) = 0;

 protected:
  ~IUI_GrandientAnimable() = default;
};

/// A gradient whose two colours can be read and changed.
class IUI_GrandientAnimable_HasColors {
 public:
  /// The colour at the gradient's far end.
  virtual engine::Color m_color1() const = 0;
  virtual void m_color1(engine::Color value) = 0;
  /// The colour at its near end.
  virtual engine::Color m_color2() const = 0;
  virtual void m_color2(engine::Color value) = 0;

 protected:
  ~IUI_GrandientAnimable_HasColors() = default;
};

}  // namespace game
