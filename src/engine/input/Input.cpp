/*
 * Turns raw input events into one steady picture per frame. Press, Type and their like only append
 * to a queue. Sample resets the frame and offers it the queued events in order until one must
 * wait, one closes the frame or none are left. The queries read that frame, so their answers about
 * the pointer and keystrokes hold until the next Sample.
 */
#include "engine/input/Input.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct Move {
  Vec2 position;
};
struct Down {
  Vec2 position;
  PointerButton button;
};
struct Up {
  Vec2 position;
  PointerButton button;
};
struct Leave {};
struct Cancel {};
struct Wheel {
  Vec2 notches;
};
struct Back {};

using Event = std::variant<Move, Down, Up, Leave, Cancel, Wheel, Back, Keystroke>;

/// What becomes of an event that is offered to a frame.
enum class Fit { Taken, TakenAsLast, Waits };

/// The input of one frame.
struct Frame {
  PointerState pointer;
  Touch touch;
  bool back = false;
  std::vector<Keystroke> keystrokes;

  void Begin() {
    // A press that is still held carries over as Stationary. Ended and Canceled do not count as
    // held, so they last for this one frame and then give way to nothing.
    pointer.phase = pointer.Held() ? std::optional(TouchPhase::Stationary) : std::nullopt;
    pointer.delta = pointer.wheel = {};
    back = false;
    keystrokes.clear();
  }

  Fit Offer(const Move& move) {
    if (pointer.Held() && move.position != pointer.position) pointer.phase = TouchPhase::Moved;
    pointer.delta += move.position - pointer.position;
    pointer.position = move.position;
    pointer.inWindow = true;
    return Fit::Taken;
  }

  Fit Offer(const Down& down) {
    // A click may take the keyboard from the field that the earlier keystrokes were meant for.
    if (!keystrokes.empty()) return Fit::Waits;
    if (pointer.Held()) {
      if (down.button != pointer.button) return Fit::Taken;
      // If the press has moved in this frame, the cancel has to wait as well. The new press stays
      // queued either way and brings the cancel up again in the next frame if it is still needed.
      Offer(Cancel{});  // Its release was lost.
      return Fit::Waits;
    }
    Offer(Move{down.position});
    // The way here from the pointer's last known place is no movement of this press.
    pointer.delta = {};
    pointer.button = down.button;
    pointer.phase = TouchPhase::Began;
    return Fit::TakenAsLast;
  }

  Fit Offer(const Up& up) {
    if (!pointer.Held() || up.button != pointer.button) return Fit::Taken;
    // If a press held at x = 10 is released at 30, this makes the frame Moved with a delta of 20,
    // and End lets the release wait. Offered again in the next frame, it changes no position and
    // the press ends.
    Offer(Move{up.position});
    return End(TouchPhase::Ended);
  }

  Fit Offer(Cancel) { return pointer.Held() ? End(TouchPhase::Canceled) : Fit::Taken; }

  Fit Offer(Leave) {
    pointer.inWindow = false;
    return Fit::Taken;
  }

  Fit Offer(const Wheel& wheel) {
    pointer.wheel += wheel.notches;
    return Fit::Taken;
  }

  Fit Offer(Back) {
    if (!keystrokes.empty()) return Fit::Waits;
    back = true;
    return Fit::TakenAsLast;
  }

  Fit Offer(const Keystroke& keystroke) {
    keystrokes.push_back(keystroke);
    return Fit::Taken;
  }

  Fit End(TouchPhase phase) {
    // Waiting does not last: Begin clears both Moved and the keystrokes, so the next frame can
    // take the event first.
    if (pointer.phase == TouchPhase::Moved || !keystrokes.empty()) return Fit::Waits;
    pointer.phase = phase;
    return Fit::TakenAsLast;
  }
};

std::deque<Event> queue;
Frame frame;
int backCaptures = 0;

}  // namespace

void Input::MovePointer(Vec2 position) { queue.emplace_back(Move{position}); }
void Input::Press(Vec2 position, PointerButton button) {
  queue.emplace_back(Down{position, button});
}
void Input::Release(Vec2 position, PointerButton button) {
  queue.emplace_back(Up{position, button});
}
void Input::LeaveWindow() { queue.emplace_back(Leave{}); }
void Input::CancelPress() { queue.emplace_back(Cancel{}); }
void Input::TurnWheel(Vec2 notches) { queue.emplace_back(Wheel{notches}); }
void Input::PressBack() { queue.emplace_back(Back{}); }
void Input::Type(Keystroke keystroke) { queue.emplace_back(std::move(keystroke)); }

bool Input::Busy() { return !queue.empty() || frame.pointer.Held(); }

const PointerState& Input::Pointer() { return frame.pointer; }
bool Input::BackPressed() { return frame.back && backCaptures == 0; }
std::span<const Keystroke> Input::Keystrokes() { return frame.keystrokes; }

std::span<const Touch> Input::Touches() {
  return {&frame.touch, IsPrimary() && frame.pointer.phase ? 1u : 0u};
}

void Input::Sample() {
  frame.Begin();
  for (Fit fit = Fit::Taken; fit == Fit::Taken && !queue.empty();) {
    fit = std::visit([](const auto& event) { return frame.Offer(event); }, queue.front());
    // A waiting event stays at the front, which keeps the order and makes it the next frame's
    // first.
    if (fit != Fit::Waits) queue.pop_front();
  }
  const PointerState& pointer = frame.pointer;
  // Without a phase the old touch stays in place, but Touches then returns an empty span.
  if (pointer.phase) frame.touch = {*pointer.phase, pointer.position, pointer.delta};
}

// Counted rather than flagged, so that captures may overlap and end in any order.
BackCapture::BackCapture() { ++backCaptures; }
BackCapture::~BackCapture() { --backCaptures; }
bool BackCapture::Pressed() const { return frame.back; }

}  // namespace engine
