#pragma once

#include "engine/layout/LayoutSource.h"
#include "engine/objects/Object.h"

namespace engine {

/// Runs the live layout groups and fitters: widths first and then heights, each measured from the
/// leaves up and handed out from the root down. One run settles everything, in linear time.
class Layout {
 public:
  /// Fits the canvases to the screen and lays out the world, as each frame does before drawing.
  static void UpdateAll();
  /// Lays out one tree. Nothing above it moves, so a size that it has from a group stays as it is.
  static void Update(const Object& root);

  /// What an object asks for now, whatever size it has. A height is for the present widths.
  static float MinimumSize(const Object& object, Axis axis) {
    return Measure(object, axis).minimum;
  }
  static float PreferredSize(const Object& object, Axis axis) {
    return Measure(object, axis).preferred;
  }

 private:
  static SizeRequest Measure(const Object& object, Axis axis);
};

}  // namespace engine
