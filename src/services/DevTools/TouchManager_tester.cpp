/*
 * Turns the gesture detector's events into log lines. OnEnabled subscribes one method to each of
 * four events and OnDisabled takes the same four off. The methods format positions with Text and
 * send the finished line through Write.
 */
#include "services/DevTools/TouchManager_tester.h"

#include <fmt/core.h>

#include "daily/TouchManager/TouchManager.h"
#include "engine/base/Log.h"

namespace game {
namespace {

const char* NameOf(Swipe direction) {
  switch (direction) {
    case Swipe::None:
      return "None";
    case Swipe::Up:
      return "Up";
    case Swipe::Down:
      return "Down";
    case Swipe::Left:
      return "Left";
    case Swipe::Right:
      return "Right";
    case Swipe::UpLeft:
      return "UpLeft";
    case Swipe::UpRight:
      return "UpRight";
    case Swipe::DownLeft:
      return "DownLeft";
    case Swipe::DownRight:
      return "DownRight";
  }
  // Reached only by a value outside the listed ones. Without a default case the compiler can warn
  // when a new direction is not handled.
  return "?";
}

/// The device's log has no level below a warning.
void Write(const std::string& line) { engine::Log::Warning(line); }

// Two decimals: x 12.5 and y 3 give "(12.50, 3.00)".
std::string Text(engine::Vec2 position) {
  return fmt::format("({:.2f}, {:.2f})", position.x, position.y);
}

}  // namespace

void TouchManager_tester::OnEnabled() {
  // Checked once: if the detector appears later, nothing is logged until the component is enabled
  // again.
  if (!TouchManager::i()) return;
  TouchManager::OnTouch.Add(this, &TouchManager_tester::OnTouch);
  TouchManager::OnDrag.Add(this, &TouchManager_tester::OnDrag);
  TouchManager::OnHold.Add(this, &TouchManager_tester::OnHold);
  TouchManager::OnSwipeDetected.Add(this, &TouchManager_tester::OnSwipe);
}

void TouchManager_tester::OnDisabled() {
  // The events are static, so no detector has to be left. The pairs must match those added in
  // OnEnabled.
  TouchManager::OnTouch.Remove(this, &TouchManager_tester::OnTouch);
  TouchManager::OnDrag.Remove(this, &TouchManager_tester::OnDrag);
  TouchManager::OnHold.Remove(this, &TouchManager_tester::OnHold);
  TouchManager::OnSwipeDetected.Remove(this, &TouchManager_tester::OnSwipe);
}

void TouchManager_tester::OnTouch(engine::Vec2 position, SimpleTouchType type) {
  // Any type but TouchBegin is logged as an end.
  Write((type == SimpleTouchType::TouchBegin ? "Touch Begin at " : "Touch ended at ") +
        Text(position));
}

void TouchManager_tester::OnDrag(engine::Vec2 position, engine::Vec2 start, DragType type) {
  const char* label = type == DragType::DragBegin  ? "Drag BEGINS: "
                      : type == DragType::DragEnds ? "Drag ENDED: "
                                                   : "Drag: ";
  Write(label + Text(position) + " started at: " + Text(start));
}

void TouchManager_tester::OnHold(engine::Vec2 position) { Write("Hold Click: " + Text(position)); }

void TouchManager_tester::OnSwipe(Swipe direction, engine::Vec2 velocity) {
  // The std::string is needed, as two C strings cannot be added.
  Write(std::string("SWIPE: ") + NameOf(direction) + " vel: " + Text(velocity));
}

}  // namespace game
