#pragma once

#include <array>
#include <utility>

#include "daily/TouchManager/TouchManagerEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"

namespace game {

/// The eight directions a swipe is matched against. The diagonals are not normalised.
struct CardinalDirection {
  static constexpr engine::Vec2 Up{0, 1};
  static constexpr engine::Vec2 Down{0, -1};
  static constexpr engine::Vec2 Right{1, 0};
  static constexpr engine::Vec2 Left{-1, 0};
  static constexpr engine::Vec2 UpRight{1, 1};
  static constexpr engine::Vec2 UpLeft{-1, 1};
  static constexpr engine::Vec2 DownRight{1, -1};
  static constexpr engine::Vec2 DownLeft{-1, -1};
};

/// Turns the first finger on the screen into swipes, drags, holds and plain touches, told through
/// four process-wide events. It watches only while one of them has a listener. Positions are screen
/// pixels with y upward.
///
/// One touch is followed at a time, whatever the number of components: the state is shared, and a
/// second component removes itself.
class TouchManager : public engine::Component {
 public:
  /// The direction, and the displacement in pixels multiplied by the time it took in seconds.
  using OnSwipeDetectedHandler = engine::Signal<Swipe, engine::Vec2>::Callback;
  /// Where the finger is, where it started, and how far the drag has come.
  using OnDragHandler = engine::Signal<engine::Vec2, engine::Vec2, DragType>::Callback;
  using OnHoldHandler = engine::Signal<engine::Vec2>::Callback;
  using OnTouchHandler = engine::Signal<engine::Vec2, SimpleTouchType>::Callback;

  static inline engine::Signal<Swipe, engine::Vec2> OnSwipeDetected;
  static inline engine::Signal<engine::Vec2, engine::Vec2, DragType> OnDrag;
  static inline engine::Signal<engine::Vec2> OnHold;
  static inline engine::Signal<engine::Vec2, SimpleTouchType> OnTouch;

  static constexpr float eightDirAngle = 0.906f;
  static constexpr float fourDirAngle = 0.5f;
  static constexpr float defaultDPI = 72;
  /// Centimetres to the inch.
  static constexpr float dpcmFactor = 2.54f;

  /// In matching order.
  static constexpr std::array<std::pair<Swipe, engine::Vec2>, 8> cardinalDirections{{
      {Swipe::Up, CardinalDirection::Up},
      {Swipe::Down, CardinalDirection::Down},
      {Swipe::Right, CardinalDirection::Right},
      {Swipe::Left, CardinalDirection::Left},
      {Swipe::UpRight, CardinalDirection::UpRight},
      {Swipe::UpLeft, CardinalDirection::UpLeft},
      {Swipe::DownRight, CardinalDirection::DownRight},
      {Swipe::DownLeft, CardinalDirection::DownLeft},
  }};

  // Tuning, set by the scene.
  TouchManagerMode Mode = TouchManagerMode::SwipeNDrag;
  /// In centimetres, straight from the press.
  float minSwipeLength = 3;
  /// In seconds at rest, for a touch that has become nothing else.
  float minHoldTime = 1;
  TouchDirectionsForSwipe touchDirectionsForSwipe = TouchDirectionsForSwipe::fourDirections;
  /// A swipe found while moving takes away the touch's drag.
  bool CancelDragAfterSwipe = true;
  /// The moved frame from which a moving touch is judged.
  int CheckSwipeAfterFrames = 10;
  /// Judges a swipe on every moved frame, and tells of it at once.
  bool ContinuousSwipeCheck = false;

  // What is known of the touch under way, or of the last one.
  /// Of the last swipe: its displacement in pixels multiplied by its duration in seconds.
  static inline engine::Vec2 swipeVelocity;
  /// Dots per centimetre of the screen.
  static inline float dpcm = defaultDPI / dpcmFactor;
  static inline float touchStartTime = 0;
  /// When the touch was last found to be a swipe, a hold or the end of a drag.
  static inline float touchEndTime = 0;
  static inline bool canBeHold = false;
  static inline bool canBeDrag = false;
  static inline bool canBeSwipe = false;
  /// The moved frames of the touch.
  static inline int skipMoveCheck = 0;
  static inline bool swipeEventFired = false;
  static inline Swipe swipeDirection = Swipe::None;
  static inline engine::Vec2 firstPressPos;
  static inline engine::Vec2 secondPressPos;
  static inline TouchType currTouchType = TouchType::None;

  /// The registered component; without one, the first in the loaded scenes becomes it.
  static TouchManager* i();
  static TouchManager* instance() { return i(); }

  /// One step of detection, which tells the listeners of what it finds.
  static void Detect();
  static bool CheckAnyNonNull();
  static TouchType GetTouchInput();
  static Swipe GetSwipeDirByTouch(engine::Vec2 touch);
  static bool IsDirection(engine::Vec2 direction, engine::Vec2 cardinalDirection);

  /// The last step found a swipe. Detects nothing.
  static bool IsSwiping() { return swipeDirection != Swipe::None; }
  /// These run a step of detection first, as a frame would.
  static bool IsSwipingDirection(Swipe swipe);
  static bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
  static bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
  static bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
  static bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
  static bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
  static bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
  static bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
  static bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

  void ResolveSingleton();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  static void MovedPhase_SwipeNDrag(engine::Vec2 position);
  static void MovedPhase_Swipe(engine::Vec2 position);
  static void MovedPhase_Drag(engine::Vec2 position);
  static void EndDrag(engine::Vec2 position);
  /// Judges the distance from the press to `secondPressPos`; true if it makes a swipe.
  static bool SwipeCheck();
  /// Tells of the touch's swipe, once.
  static void RaiseSwipe();
  static float Now();
  /// The registered component's, or the defaults without one.
  static const TouchManager& Tuning();

  static inline engine::Handle<TouchManager> registered_;
};

}  // namespace game
