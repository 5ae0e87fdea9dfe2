#pragma once

#include "daily/TouchManager/TouchManagerEnums.h"
#include "engine/base/Geometry.h"
#include "engine/objects/Component.h"

namespace game {

/// Writes every gesture of the gesture detector to the device's log, while it is enabled and a
/// detector is there.
class TouchManager_tester final : public engine::Component {
 public:
 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTouch(engine::Vec2 position, SimpleTouchType type);
  void OnDrag(engine::Vec2 position, engine::Vec2 start, DragType type);
  void OnHold(engine::Vec2 position);
  void OnSwipe(Swipe direction, engine::Vec2 velocity);
};

}  // namespace game
