/*
 * Follows the first finger and tells listeners what its touch has become. Detect is one step:
 * GetTouchInput moves the shared state on by the touch's phase, handing moved frames to the
 * MovedPhase method of the current mode, and Detect turns the resulting type into an event.
 * OnUpdate runs a step while there is a listener, and IsSwipingDirection runs one on request.
 * Began resets the canBe flags, so the later phases rely on a step having seen it.
 */
#include "daily/TouchManager/TouchManager.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"

namespace game {

using engine::Vec2;

TouchManager* TouchManager::i() {
  if (!registered_) {
    if (auto* found = engine::World::Find<TouchManager>()) registered_ = found;
  }
  return registered_.Get();
}

const TouchManager& TouchManager::Tuning() {
  static const TouchManager defaults;
  const auto* registered = i();
  return registered ? *registered : defaults;
}

void TouchManager::ResolveSingleton() {
  if (!registered_) {
    registered_ = this;
  } else if (registered_.Get() != this) {
    // Only a different component is a duplicate; one that i() has already registered goes on to
    // set the screen density.
    Destroy();
    return;
  }
  const float dpi = engine::Screen::Dpi();
  dpcm = (dpi > 0 ? dpi : defaultDPI) / dpcmFactor;
}

void TouchManager::OnCreated() { ResolveSingleton(); }

void TouchManager::OnUpdate() {
  if (CheckAnyNonNull()) Detect();
}

void TouchManager::OnDestroyed() {
  if (registered_.Get() == this) registered_ = nullptr;
}

bool TouchManager::CheckAnyNonNull() {
  return !OnSwipeDetected.Empty() || !OnDrag.Empty() || !OnHold.Empty() || !OnTouch.Empty();
}

void TouchManager::Detect() {
  switch (GetTouchInput()) {
    case TouchType::None:
      // Cleared only by a step that finds no gesture, so a swipe found on lifting stays visible to
      // IsSwiping until the next such step.
      swipeDirection = Swipe::None;
      break;
    case TouchType::DragBegin:
      OnDrag.Emit(secondPressPos, firstPressPos, DragType::DragBegin);
      break;
    case TouchType::Drag:
      OnDrag.Emit(secondPressPos, firstPressPos, DragType::Drag);
      break;
    case TouchType::DragEnds:
      OnDrag.Emit(secondPressPos, firstPressPos, DragType::DragEnds);
      break;
    case TouchType::Swipe:
      RaiseSwipe();
      break;
    case TouchType::Hold:
      OnHold.Emit(secondPressPos);
      break;
  }
}

TouchType TouchManager::GetTouchInput() {
  const auto touches = engine::Input::Touches();
  if (touches.empty()) {
    currTouchType = TouchType::None;
    return currTouchType;
  }
  const auto& touch = touches.front();
  const Vec2 position = touch.position;
  const TouchManager& self = Tuning();
  const TouchManagerMode mode = self.Mode;
  const bool dragging = currTouchType == TouchType::DragBegin || currTouchType == TouchType::Drag;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      skipMoveCheck = 0;
      swipeEventFired = false;
      canBeSwipe = canBeHold = canBeDrag = true;
      firstPressPos = position;
      touchStartTime = Now();
      currTouchType = TouchType::None;
      OnTouch.Emit(position, SimpleTouchType::TouchBegin);
      break;
    case engine::TouchPhase::Moved:
      if (mode == TouchManagerMode::OnlySwipe) {
        MovedPhase_Swipe(position);
      } else if (mode == TouchManagerMode::OnlyDrag) {
        MovedPhase_Drag(position);
      } else {
        MovedPhase_SwipeNDrag(position);
      }
      break;
    case engine::TouchPhase::Stationary:
      // A hold is put back to None at the next step at rest, and canBeHold, already false, keeps
      // the same touch from holding again.
      if (!canBeHold && currTouchType == TouchType::Hold) currTouchType = TouchType::None;
      if (currTouchType == TouchType::None && canBeHold &&
          Now() - touchStartTime > self.minHoldTime) {
        canBeHold = false;
        secondPressPos = position;
        touchEndTime = Now();
        currTouchType = TouchType::Hold;
      }
      break;
    case engine::TouchPhase::Ended:
      if (dragging) EndDrag(position);
      // A quick flick may lift before enough moved frames have passed to be judged, so it is
      // judged here. A drag that has just ended has the type DragEnds by now and is passed over.
      if (currTouchType == TouchType::None && canBeSwipe && mode != TouchManagerMode::OnlyDrag) {
        secondPressPos = position;
        SwipeCheck();
      }
      // Told from in here, so TouchEnd reaches its listeners before the DragEnds or swipe that
      // Detect tells in the same step.
      OnTouch.Emit(position, SimpleTouchType::TouchEnd);
      break;
    case engine::TouchPhase::Canceled:
      if (dragging) EndDrag(position);
      break;
  }
  return currTouchType;
}

void TouchManager::EndDrag(Vec2 position) {
  secondPressPos = position;
  touchEndTime = Now();
  currTouchType = TouchType::DragEnds;
}

bool TouchManager::SwipeCheck() {
  const Vec2 d = secondPressPos - firstPressPos;
  // At 100 dots per centimetre, 250 pixels make 2.5 cm, short of the default 3, while 320 pixels
  // pass.
  if (d.Length() / dpcm < Tuning().minSwipeLength) return false;
  currTouchType = TouchType::Swipe;
  touchEndTime = Now();
  // Multiplied by the time, as the calendar's swipes have always been measured.
  swipeVelocity = d * (touchEndTime - touchStartTime);
  swipeDirection = GetSwipeDirByTouch(d);
  return true;
}

void TouchManager::RaiseSwipe() {
  if (!OnSwipeDetected.Empty() && !swipeEventFired)
    OnSwipeDetected.Emit(swipeDirection, swipeVelocity);
  swipeEventFired = true;
}

void TouchManager::MovedPhase_SwipeNDrag(Vec2 position) {
  const TouchManager& self = Tuning();
  canBeHold = false;
  // With the default of 10, the first nine moved frames are only counted and the tenth is judged.
  if (++skipMoveCheck < self.CheckSwipeAfterFrames) return;
  if (currTouchType == TouchType::Drag && canBeDrag) secondPressPos = position;
  // Stands before the test for None, so a drag that begins in this step is told as DragBegin and
  // turns into Drag only at the next moved frame.
  if (currTouchType == TouchType::DragBegin && canBeDrag) {
    secondPressPos = position;
    currTouchType = TouchType::Drag;
    canBeSwipe = false;
  }
  if (currTouchType == TouchType::None) {
    secondPressPos = position;
    if (canBeSwipe && SwipeCheck()) {
      canBeSwipe = false;
      // Told here because the type is changed again below, before Detect could see it as Swipe.
      if (self.ContinuousSwipeCheck) RaiseSwipe();
    } else {
      if (canBeDrag) currTouchType = TouchType::DragBegin;
      canBeSwipe = false;
    }
  }
  if (currTouchType == TouchType::Swipe && !canBeSwipe) {
    secondPressPos = position;
    if (self.CancelDragAfterSwipe) {
      canBeDrag = false;
      currTouchType = TouchType::None;
    } else {
      currTouchType = TouchType::DragBegin;
    }
  }
  if (!self.ContinuousSwipeCheck) canBeSwipe = false;
}

void TouchManager::MovedPhase_Swipe(Vec2 position) {
  const TouchManager& self = Tuning();
  canBeHold = false;
  if (++skipMoveCheck < self.CheckSwipeAfterFrames) return;
  // A failed check leaves canBeSwipe on, so with ContinuousSwipeCheck the next moved frame tries
  // again; without it, the last line of the method allows a single try.
  if (currTouchType == TouchType::None && canBeSwipe) {
    secondPressPos = position;
    if (SwipeCheck()) {
      canBeSwipe = false;
      if (self.ContinuousSwipeCheck) RaiseSwipe();
    }
  }
  if (currTouchType == TouchType::Swipe && !canBeSwipe) {
    secondPressPos = position;
    currTouchType = TouchType::None;
  }
  if (!self.ContinuousSwipeCheck) canBeSwipe = false;
}

void TouchManager::MovedPhase_Drag(Vec2 position) {
  canBeHold = false;
  // Counted but not waited for: a drag begins on the first moved frame.
  ++skipMoveCheck;
  if (currTouchType == TouchType::Drag && canBeDrag) secondPressPos = position;
  if (currTouchType == TouchType::DragBegin && canBeDrag) {
    secondPressPos = position;
    currTouchType = TouchType::Drag;
  }
  if (currTouchType == TouchType::None) {
    secondPressPos = position;
    if (canBeDrag) currTouchType = TouchType::DragBegin;
  }
}

Swipe TouchManager::GetSwipeDirByTouch(Vec2 touch) {
  const Vec2 n = touch.Normalized();
  const auto set = Tuning().touchDirectionsForSwipe;
  if (set == TouchDirectionsForSwipe::horizontalDirections) {
    return n.x < 0 ? Swipe::Left : n.x > 0 ? Swipe::Right : Swipe::None;
  }
  if (set == TouchDirectionsForSwipe::verticalDirections) {
    return n.y < 0 ? Swipe::Down : n.y > 0 ? Swipe::Up : Swipe::None;
  }
  // The first match wins, so the order matters. With eight directions, a swipe 40 degrees above
  // right gives 0.77 for Right, below 0.906, and then 1.41 for UpRight. With four, one of the
  // straight directions gives at least 0.7, above 0.5, so the diagonals are not reached.
  for (const auto& [swipe, direction] : cardinalDirections) {
    if (IsDirection(n, direction)) return swipe;
  }
  return Swipe::None;
}

bool TouchManager::IsDirection(Vec2 direction, Vec2 cardinalDirection) {
  const bool eight = Tuning().touchDirectionsForSwipe == TouchDirectionsForSwipe::eightDirections;
  // As cosines, 0.906 is about 25 degrees to either side. The longer diagonals reach further: 10
  // degrees above right already gives 1.16 for UpRight, so Right must be tried before it.
  return engine::Dot(direction, cardinalDirection) > (eight ? eightDirAngle : fourDirAngle);
}

bool TouchManager::IsSwipingDirection(Swipe swipe) {
  // A full step: it advances the count of moved frames and may raise events, in addition to the
  // step of OnUpdate.
  Detect();
  return swipeDirection == swipe;
}

float TouchManager::Now() { return static_cast<float>(engine::Time::Elapsed()); }

void TouchManager::ListFields(engine::FieldList& list) {
  list("Mode", Mode);
  list("minSwipeLength", minSwipeLength);
  list("minHoldTime", minHoldTime);
  list("touchDirectionsForSwipe", touchDirectionsForSwipe);
  list("CancelDragAfterSwipe", CancelDragAfterSwipe);
  list("CheckSwipeAfterFrames", CheckSwipeAfterFrames);
  list("ContinuousSwipeCheck", ContinuousSwipeCheck);
}

}  // namespace game
