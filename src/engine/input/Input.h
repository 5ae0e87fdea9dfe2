#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// Typed UTF-8 text, or an editing key.
using Keystroke = std::variant<std::string, EditKey>;

/// A press has one frame of Began, any number of Moved and Stationary, and one of the last two.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
};

/// The pointer as one frame sees it. It holds one button at a time and meanwhile ignores the
/// others.
struct PointerState {
  Vec2 position;
  Vec2 delta;
  bool inWindow = false;
  /// Nothing between presses.
  std::optional<TouchPhase> phase;
  /// Of the current or latest press.
  PointerButton button = PointerButton::Primary;
  Vec2 wheel;

  bool Held() const { return phase && phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player does. Positions are Screen points, so y grows upward.
///
/// Raw events queue up, and each frame takes as many as it can show without losing any. However
/// fast they come, each press, release and Back has a frame of its own, and the place of a release
/// is first seen, still held, in an earlier frame.
class Input {
 public:
  // For whoever runs frames.

  static void MovePointer(Vec2 position);
  static void Press(Vec2 position, PointerButton button = PointerButton::Primary);
  static void Release(Vec2 position, PointerButton button = PointerButton::Primary);
  /// The pointer is over nothing until it moves again. A press goes on.
  static void LeaveWindow();
  /// Ends a press without a click. Losing the focus and pausing do this.
  static void CancelPress();
  /// In notches, positive for seeing more of what lies to the right or above.
  static void TurnWheel(Vec2 notches);
  static void PressBack();
  static void Type(Keystroke keystroke);

  /// Whether events are waiting or a button is held, so that frames should keep coming.
  static bool Busy();

  // For the game. The answers hold for the whole frame.

  static const PointerState& Pointer();
  static Vec2 PointerPosition() { return Pointer().position; }
  /// The primary button is the one finger.
  static std::span<const Touch> Touches();
  static bool PrimaryPressed() { return IsPrimary() && Pointer().phase == TouchPhase::Began; }
  /// From the frame of the press until the one before the release.
  static bool PrimaryHeld() { return IsPrimary() && Pointer().Held(); }
  static bool PrimaryReleased() { return IsPrimary() && Pointer().phase && !Pointer().Held(); }
  static bool BackPressed();
  /// In the order in which they were typed.
  static std::span<const Keystroke> Keystrokes();

 private:
  friend class Engine;

  static bool IsPrimary() { return Pointer().button == PointerButton::Primary; }
  /// Takes the next frame's events from the queue.
  static void Sample();
};

/// Takes Back away from the game for as long as it lives: Input::BackPressed stays false.
class BackCapture {
 public:
  BackCapture();
  ~BackCapture();
  BackCapture(const BackCapture&) = delete;

  bool Pressed() const;
};

}  // namespace engine
