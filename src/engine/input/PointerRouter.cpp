/*
 * Turns each frame's pointer state into calls to the handlers on objects. Route finds the object
 * under the pointer, fills `event_` for all the calls of that frame and then reports hovering, the
 * phase of the press and the wheel, in this order. From Began to the end, `press_` remembers which
 * object was pressed and which may be dragged, so that later events reach them wherever the
 * pointer has gone.
 */
#include "engine/input/PointerRouter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/input/PointerTargets.h"

namespace engine {

template <class Handler>
void PointerRouter::Tell(const Handle<Object>& object,
                         void (Handler::*hear)(const PointerEvent&)) const {
  if (!object) return;
  // By index, since a handler may add components.
  for (std::size_t i = 0, count = object->Components().size(); i < count; ++i) {
    // The count was read once at the start, so components that a handler adds do not hear this
    // event.
    Component& component = *object->Components()[i];
    Handler* handler = component.As<Handler>();
    // Checked right before the call, since an earlier handler may have switched this component
    // off.
    if (!handler || !component.IsLive()) continue;
    LogFailure([&] { return component.Describe() + " failed"; }, [&] { (handler->*hear)(event_); });
  }
}

void PointerRouter::Route(const PointerState& pointer) {
  // Finding what is under the pointer walks the whole tree, which a resting pointer must not cost.
  const bool crossedEdge = std::exchange(inWindow_, pointer.inWindow) != pointer.inWindow;
  const bool turned = pointer.wheel != Vec2();
  if (!pointer.phase && pointer.delta == Vec2() && !turned && !crossedEdge) return;

  const bool canceled = pointer.phase == TouchPhase::Canceled;
  // A canceled press is over nothing, so that Hover reports an exit and End does not see a click
  // on the pressed object.
  Object* over = pointer.inWindow && !canceled ? ObjectUnder(pointer.position) : nullptr;
  event_ = {pointer.position, pointer.delta, pointer.button, over, pointer.wheel};

  // After a takeover hovering rests until End resets `press_`. That comes later in the same call,
  // so an enter has to wait for a later frame.
  if (!press_.takenOver) Hover(over);
  if (pointer.phase == TouchPhase::Began) Begin();
  if (pointer.phase == TouchPhase::Moved) Move();
  if (pointer.phase == TouchPhase::Ended || canceled) End();
  if (turned) Tell(HandlingObject<WheelHandler>(over), &WheelHandler::OnWheel);
}

void PointerRouter::Hover(Object* over) {
  Object* handling = HandlingObject<HoverHandler>(over);
  if (hovered_ == handling) return;
  Tell(std::exchange(hovered_, handling), &HoverHandler::OnPointerExit);
  Tell(hovered_, &HoverHandler::OnPointerEnter);
}

void PointerRouter::Begin() {
  press_.origin = event_.position;
  press_.pressed = HandlingObject<PressHandler>(event_.over.Get());
  if (event_.button == PointerButton::Primary) {
    press_.grabbed = HandlingObject<DragHandler>(event_.over.Get());
  }
  Tell(press_.pressed, &PressHandler::OnPointerDown);
  Tell(press_.grabbed, &DragHandler::OnGrab);
}

void PointerRouter::Move() {
  if (!press_.grabbed) return;
  const float distance = (event_.position - press_.origin).Length();
  // Measured from where the press began, so slow movement adds up over frames. Once begun, the
  // drag goes on even if the pointer returns.
  if (!press_.dragging && distance > kDragThreshold * Screen::ReferenceScale()) BeginDrag();
  if (press_.dragging) Tell(press_.grabbed, &DragHandler::OnDrag);
}

void PointerRouter::BeginDrag() {
  press_.dragging = true;
  // If one object handles both, it keeps its press and hears the up in End, after the drag but
  // without a click.
  if (press_.pressed && press_.pressed != press_.grabbed) {
    // The exit tells a control that makes its own clicks out of ups that this one is none.
    press_.takenOver = true;
    Hover(nullptr);
    // Cleared as it is told, so that End does not send a second up.
    Tell(std::exchange(press_.pressed, nullptr), &PressHandler::OnPointerUp);
  }
  Tell(press_.grabbed, &DragHandler::OnBeginDrag);
}

void PointerRouter::End() {
  // Emptied before any handler runs, so that nothing of this press carries over into the next.
  const Press press = std::exchange(press_, {});
  const bool clicked =
      !press.dragging && press.pressed == HandlingObject<PressHandler>(event_.over.Get());
  // The click was decided above, before this call, as an up handler may change which handlers are
  // live.
  Tell(press.pressed, &PressHandler::OnPointerUp);
  if (clicked) Tell(press.pressed, &PressHandler::OnPointerClick);
  if (press.dragging) Tell(press.grabbed, &DragHandler::OnEndDrag);
}

}  // namespace engine
