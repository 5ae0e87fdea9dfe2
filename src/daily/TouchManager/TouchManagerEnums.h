/*
 * The settings and results of touch detection: what a scene may choose, what the current touch is,
 * and what listeners are told.
 */
#pragma once

#include "engine/records/Record.h"

namespace game {

enum class Swipe { None = 0, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// What the current touch has become.
enum class TouchType { None = 0, DragBegin, Drag, DragEnds, Swipe, Hold };

/// What drag listeners are told; numbered apart from TouchType.
enum class DragType { Drag = 0, DragBegin, DragEnds };

enum class SimpleTouchType { TouchBegin = 0, TouchEnd };

// OnlyDrag also skips the swipe check when the finger lifts, and OnlySwipe never begins a drag.
enum class TouchManagerMode { SwipeNDrag = 0, OnlySwipe, OnlyDrag };

// The last two look only at the sign of one axis, so with horizontalDirections a steep upward
// swipe still counts as Left or Right.
enum class TouchDirectionsForSwipe {
  fourDirections = 0,
  eightDirections,
  horizontalDirections,
  verticalDirections,
};

/// Scenes may name these.
inline engine::EnumNames<TouchManagerMode> NamesOf(TouchManagerMode) {
  return {{"SwipeNDrag", TouchManagerMode::SwipeNDrag},
          {"OnlySwipe", TouchManagerMode::OnlySwipe},
          {"OnlyDrag", TouchManagerMode::OnlyDrag}};
}
inline engine::EnumNames<TouchDirectionsForSwipe> NamesOf(TouchDirectionsForSwipe) {
  return {{"fourDirections", TouchDirectionsForSwipe::fourDirections},
          {"eightDirections", TouchDirectionsForSwipe::eightDirections},
          {"horizontalDirections", TouchDirectionsForSwipe::horizontalDirections},
          {"verticalDirections", TouchDirectionsForSwipe::verticalDirections}};
}

}  // namespace game
