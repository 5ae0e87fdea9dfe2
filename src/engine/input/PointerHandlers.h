#pragma once

// A component hears the pointer by implementing these interfaces. The pointer is over the topmost
// graphic that catches it. Each kind of event goes from there up to the nearest object that has
// live handlers of that kind, and to all of those. Events come before the frame's updates, at any
// time scale; an exception from a handler is logged and ends only that call.

#include "engine/input/Input.h"
#include "engine/objects/Object.h"

namespace engine {

struct PointerEvent {
  /// In Screen points.
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  PointerButton button = PointerButton::Primary;
  /// The object of the graphic under the pointer, if there is one.
  Handle<Object> over;
  /// As in Input::TurnWheel.
  Vec2 wheel;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows each down, wherever the pointer is by then. If the press is canceled, or a drag
  /// further up takes it over, the pointer first exits whatever it is over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows the up if that came over the pressed object and no drag began.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// These two only describe the control to ReachableButtons; its events come regardless.
  virtual bool IsButton() const { return true; }
  virtual bool IsInteractable() const { return true; }

 protected:
  ~PressHandler() = default;
};

/// Told whether or not a button is held, and before a down or an up at the same place. A pointer
/// that neither moves nor is held does not notice what appears under it.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

/// Only the primary button drags.
class DragHandler {
 public:
  /// A press that may become a drag.
  virtual void OnGrab(const PointerEvent&) {}
  /// The press has moved further than a tap's tremor.
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which it moves, the first included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine
