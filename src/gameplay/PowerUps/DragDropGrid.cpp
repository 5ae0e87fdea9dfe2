/*
 * Counts accepted presses over all icons and lets the first of them own the drag through the
 * static draggedItem. A press passes the checks and lifts the icon out of its parent, each update
 * reports and moves it, and the release that brings the count to 0 reports the drop. Each way for
 * a drag to end clears draggedItem and goes through Rest.
 */
#include "gameplay/PowerUps/DragDropGrid.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Timer/TimerManager.h"

namespace game {

void DragDropGrid::ListFields(engine::FieldList& list) {
  list("myGraphic", myGraphic);
  list("MovedRT", MovedRT);
  list("ReparentRT", ReparentRT);
  list("OriginalPosRT", OriginalPosRT);
  list("cam", cam);
}

// Keeps dragging in step with the count. The floor of 0 absorbs a release that had no accepted
// press.
void DragDropGrid::SetTouches(int touches) {
  touches_ = touches < 0 ? 0 : touches;
  dragging = touches_ > 0;
}

engine::Vec2 DragDropGrid::OriginalPosition() const {
  return OriginalPosRT ? OriginalPosRT->transform.WorldPosition()
                       : Owner().transform.WorldPosition();
}

engine::Camera* DragDropGrid::Camera() {
  if (!cam) {
    if (engine::Camera* main = engine::Camera::Main()) cam = *main;
  }
  return cam.Get();
}

void DragDropGrid::OnStart() {
  OriginalParent = Owner().Parent() ? engine::Handle<engine::Object>(*Owner().Parent())
                                    : engine::Handle<engine::Object>();
  Start(ReadParentLater());
}

engine::Task DragDropGrid::ReadParentLater() {
  // The scene may still be placing it in its first frame.
  co_await engine::NextFrame();
  if (engine::Object* parent = Owner().Parent()) OriginalParent = *parent;
}

void DragDropGrid::OnEnabled() { OnForceStop.Add(this, &DragDropGrid::ForcedStop); }

void DragDropGrid::OnDisabled() {
  OnForceStop.Remove(this, &DragDropGrid::ForcedStop);
  // An icon that goes away mid-drag would leave the count up and the scene refusing its way out.
  if (draggedItem == this) {
    draggedItem = {};
    SetTouches(touches_ - 1);
    Rest();
  }
}

std::optional<IntVector> DragDropGrid::HoveredCell() {
  if (Letter* letter = Letter::HoveringOver.Get()) return letter->myPosition;
  return std::nullopt;
}

engine::Vec2 DragDropGrid::PointerWorld() {
  return engine::Screen::ScreenToWorld(engine::Input::PointerPosition());
}

void DragDropGrid::OnPointerDown(const engine::PointerEvent& event) {
  // Only the finger drags; another mouse button would never be released as one.
  if (event.button != engine::PointerButton::Primary) return;
  // The check is called even while the timer stands still, but then the timer's refusal is the one
  // reported.
  const bool passed = !MoneyCheker || MoneyCheker();
  if (!TimerManager::TimerIsActive) {
    if (OnCheckFailed) OnCheckFailed(false);
    return;
  }
  if (!passed) {
    if (OnCheckFailed) OnCheckFailed(true);
    return;
  }
  if (!Letter::CanDrag()) return;
  SetTouches(touches_ + 1);
  // A second finger is counted but starts no drag, so draggedItem keeps the first icon.
  if (touches_ > 1) return;
  if (myGraphic) myGraphic->catchesPointer = false;
  draggedItem = *this;
  if (ReparentRT) {
    // Read again at each drag, so that Rest returns the icon to the parent it was taken from.
    if (engine::Object* parent = Owner().Parent()) OriginalParent = *parent;
    Owner().SetParent(ReparentRT.Get(), engine::Object::Keep::WorldPlace);
  }
}

void DragDropGrid::OnUpdate() {
  if (!dragging || draggedItem != this) return;
  const engine::Vec2 point = PointerWorld();
  if (OnUpdateOverGrid) OnUpdateOverGrid(HoveredCell(), point);
  // Canvases lie flat in the world, so the finger's world point is where the icon goes.
  if (MovedRT) MovedRT->transform.SetWorldPosition(point);
}

void DragDropGrid::OnPointerUp(const engine::PointerEvent& event) {
  if (!Letter::CanDrag() || event.button != engine::PointerButton::Primary) return;
  SetTouches(touches_ - 1);
  // Say finger A drags icon 1 and finger B presses icon 2, so the count is 2. If A lifts first,
  // the count falls to 1 and nothing drops; B's release then reaches 0 on icon 2 and cancels icon
  // 1's drag. If B lifts first, A's release drops icon 1 as usual.
  if (touches_ > 0) return;
  if (draggedItem != this) {
    // The dragging finger lifted first: the last one ends the drag, which no drop follows.
    if (DragDropGrid* dragged = draggedItem.Get()) dragged->CancelDrag();
    return;
  }
  const engine::Vec2 point = PointerWorld();
  // During this report dragging is already false, while draggedItem still points to this icon.
  if (OnDropOverGrid) OnDropOverGrid(HoveredCell(), point);
  draggedItem = {};
  Rest();
}

// One ForceStop runs this on every enabled icon. The first to find draggedItem set lowers the
// count and clears it, so the others do not lower it again.
void DragDropGrid::ForcedStop() {
  if (OnUpdateOverGrid) OnUpdateOverGrid(std::nullopt, PointerWorld());
  if (draggedItem) SetTouches(touches_ - 1);
  draggedItem = {};
  Rest();
}

// Leaves the count alone, because OnPointerUp has already brought it to 0.
void DragDropGrid::CancelDrag() {
  if (OnUpdateOverGrid) OnUpdateOverGrid(std::nullopt, PointerWorld());
  draggedItem = {};
  Rest();
}

void DragDropGrid::Rest() {
  if (myGraphic) myGraphic->catchesPointer = true;
  if (ReparentRT && OriginalParent && Owner().Parent() != OriginalParent.Get()) {
    Owner().SetParent(OriginalParent.Get(), engine::Object::Keep::WorldPlace);
  }
  if (MovedRT) MovedRT->transform.SetWorldPosition(OriginalPosition());
}

}  // namespace game
