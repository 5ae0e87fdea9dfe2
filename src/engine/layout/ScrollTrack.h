#pragma once

namespace engine {

/// How scrolled content moves along one axis, between the two positions at which its ends show.
struct ScrollTrack {
  struct Motion {
    float position = 0;
    /// Units a second.
    float velocity = 0;
  };

  float low = 0;
  float high = 0;
  /// The content is never dragged this far beyond an end. With 0 it stops dead at the ends.
  float stretch = 0;

  float Length() const { return high - low; }
  float Clamp(float position) const;
  /// Where a drag by `distance` leads. Beyond an end, the content lags ever more.
  float Drag(float position, float distance) const;
  /// Left to itself, the content coasts to a halt or springs back to exactly an end.
  Motion Advance(Motion motion, float seconds) const;
};

}  // namespace engine
