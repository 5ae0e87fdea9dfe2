#pragma once

#include "daily/TouchManager/TouchManagerEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"

namespace game {

/// Turns the first finger on the screen into swipes, drags, holds and plain touches, told through
/// four process-wide events. It watches only while one of them has a listener. Positions are screen
/// pixels with y upward.
class TouchManager : public engine::Component {
 public:
  /// The direction, and the displacement in pixels multiplied by the time it took in seconds.
  static inline engine::Signal<Swipe, engine::Vec2> OnSwipeDetected;
  /// Where the finger is, where it started, and how far the drag has come.
  static inline engine::Signal<engine::Vec2, engine::Vec2, DragType> OnDrag;
  static inline engine::Signal<engine::Vec2> OnHold;
  static inline engine::Signal<engine::Vec2, SimpleTouchType> OnTouch;

  static TouchManager* i();
  static TouchManager* instance() { return i(); }
};

}  // namespace game
