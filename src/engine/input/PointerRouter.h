#pragma once

#include "engine/input/PointerHandlers.h"

namespace engine {

/// Turns each frame's pointer into calls of the handlers in PointerHandlers.h.
class PointerRouter {
 public:
  /// How far a press moves before it is a drag, in units of the reference canvas.
  static constexpr float kDragThreshold = 24;

  void Route(const PointerState& pointer);

 private:
  struct Press {
    Vec2 origin;
    /// Is owed an up.
    Handle<Object> pressed;
    Handle<Object> grabbed;
    bool dragging = false;
    /// A drag has taken the press from the object that it landed on.
    bool takenOver = false;
  };

  void Hover(Object* over);
  void Begin();
  void Move();
  void BeginDrag();
  void End();

  template <class Handler>
  void Tell(const Handle<Object>& object, void (Handler::*hear)(const PointerEvent&)) const;

  PointerEvent event_;
  bool inWindow_ = false;
  Handle<Object> hovered_;
  Press press_;
};

}  // namespace engine
